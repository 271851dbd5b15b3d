include(GoogleTest)
find_package(GTest REQUIRED)

# kavrel_add_test(NAME [DEPS lib...]): one GoogleTest executable from every .cpp in the folder;
# CTest lists each test case.
function(kavrel_add_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    KAVREL_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  # Test helpers shared by several test folders: #include "support/....h".
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
