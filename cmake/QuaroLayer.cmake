# quaro_add_layer(<folder> DEPS <targets...> [WINDOW_CONTEXT_FORMS <forms...>])
# One static library per folder of src/ (quaro_<folder>): its .cpp, .h and .ui files, with the
# layers it stands on as public dependencies. scripts/check-layers proves that no file includes
# from a layer above its own; the targets keep the link order following the same direction.
# WINDOW_CONTEXT_FORMS names the forms (file names) whose texts belong to the window they are set
# up in (see quaro_form_texts).
function(quaro_add_layer folder)
  cmake_parse_arguments(L "" "" "DEPS;WINDOW_CONTEXT_FORMS" ${ARGN})
  set(target quaro_${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.h ${PROJECT_SOURCE_DIR}/src/${folder}/*.ui)
  add_library(${target} STATIC ${sources})
  quaro_form_texts(${target} ${sources} WINDOW_CONTEXT_FORMS ${L_WINDOW_CONTEXT_FORMS})
  target_link_libraries(${target} PUBLIC ${L_DEPS} PRIVATE quaro_strict quaro_warnings)
  quaro_check_headers(${target} ${folder})
endfunction()

# quaro_form_texts(<target> <sources...> [WINDOW_CONTEXT_FORMS <forms...>])
# A form's translatable texts go through the module's language dispatcher, not through
# QCoreApplication (whose translators are the host's): uic writes each one as a call of
# ui::FormText (ui/FormText.h) with the form's class name, lupdate's context for a .ui file. A form
# shared by windows of several contexts (a dialog base whose derived windows keep their own texts)
# is listed in WINDOW_CONTEXT_FORMS: its texts are looked up in the context of the window holding
# the form's root widget. The target's headers may include the code uic generates.
function(quaro_form_texts target)
  cmake_parse_arguments(F "" "" "WINDOW_CONTEXT_FORMS" ${ARGN})
  foreach(form IN LISTS F_UNPARSED_ARGUMENTS)
    if(form MATCHES "\\.ui$")
      get_filename_component(form_name ${form} NAME)
      if(form_name IN_LIST F_WINDOW_CONTEXT_FORMS)
        # uic names the parameter of retranslateUi after the root widget.
        file(STRINGS ${form} root_line REGEX "<widget class=" LIMIT_COUNT 1)
        string(REGEX REPLACE ".* name=\"([A-Za-z0-9_]+)\".*" "\\1" root "${root_line}")
        set(text_function "ui::FormText{ui::windowContext(${root})}")
      else()
        file(STRINGS ${form} class_line REGEX "<class>" LIMIT_COUNT 1)
        string(REGEX REPLACE ".*<class>([A-Za-z0-9_:]+)</class>.*" "\\1" context "${class_line}")
        set(text_function "ui::FormText{\"${context}\"}")
      endif()
      set_source_files_properties(${form} PROPERTIES AUTOUIC_OPTIONS
                                  "--tr;${text_function};--include;ui/FormText.h")
      # The context is read here, so a renamed form class configures again.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src
                             # headers of layout classes include the code uic generates
                             ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
endfunction()

# quaro_check_headers(<target> <folders of src/...>)
# Every header of the folders compiled alone, as the first and only include of a source file, so
# that each header includes what it uses. The sources go into an OBJECT library that is built
# only by the target check-headers (not by default); it links the layer's target for its include
# paths and definitions, and waits for it so that the layer's uic output exists.
function(quaro_check_headers target)
  if(NOT TARGET check-headers)
    add_custom_target(check-headers COMMENT "Every header of src/ compiles on its own")
  endif()
  set(sources)
  foreach(folder ${ARGN})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    foreach(header ${headers})
      file(RELATIVE_PATH included ${PROJECT_SOURCE_DIR}/src ${header})
      string(MAKE_C_IDENTIFIER ${included} name)
      set(source ${PROJECT_BINARY_DIR}/check-headers/${name}.cpp)
      # CONFIGURE rewrites the file only when its text changes, so nothing rebuilds needlessly.
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${included}\"\n")
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  add_library(${target}_headers OBJECT EXCLUDE_FROM_ALL ${sources})
  # Compiling is the whole check: moc and uic run for the layer itself.
  set_target_properties(${target}_headers PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_link_libraries(${target}_headers PRIVATE ${target} quaro_strict quaro_warnings)
  add_dependencies(${target}_headers ${target})
  add_dependencies(check-headers ${target}_headers)
endfunction()
