# kavrel_add_library(NAME [DEPS lib...])
# One static library per source folder, built from every .cpp in it. Headers are included from the
# src/ root, e.g. #include "model/document.h", and the generated "kavrel_version.h" from anywhere.
function(kavrel_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} kavrel_version)
endfunction()
