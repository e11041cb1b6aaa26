# quaro_add_layer(<folder> DEPS <targets...>)
# One static library per folder of src/ (quaro_<folder>): its .cpp, .h and .ui files, with the
# layers it stands on as public dependencies. scripts/check-layers proves that no file includes
# from a layer above its own; the targets keep the link order following the same direction.
function(quaro_add_layer folder)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  set(target quaro_${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.h ${PROJECT_SOURCE_DIR}/src/${folder}/*.ui)
  add_library(${target} STATIC ${sources})
  # A form's translatable texts go through the module's language dispatcher, not through
  # QCoreApplication (whose translators are the host's): uic writes each one as a call of
  # ui::FormText (ui/FormText.h) with the form's class name, lupdate's context for a .ui file.
  foreach(form IN LISTS sources)
    if(form MATCHES "\\.ui$")
      file(STRINGS ${form} class_line REGEX "<class>" LIMIT_COUNT 1)
      string(REGEX REPLACE ".*<class>([A-Za-z0-9_:]+)</class>.*" "\\1" context "${class_line}")
      set_source_files_properties(${form} PROPERTIES AUTOUIC_OPTIONS
                                  "--tr;ui::FormText{\"${context}\"};--include;ui/FormText.h")
      # The context is read here, so a renamed form class configures again.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${form})
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src
                             # headers of layout classes include the code uic generates
                             ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  target_link_libraries(${target} PUBLIC ${L_DEPS} PRIVATE quaro_strict quaro_warnings)
endfunction()
