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
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src
                             # headers of layout classes include the code uic generates
                             ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  target_link_libraries(${target} PUBLIC ${L_DEPS} PRIVATE quaro_strict quaro_warnings)
endfunction()
