# Installs the build into a scratch prefix and checks that every file lands where the program and
# the desktop look for it. Run as:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DBINDIR=bin -DDATADIR=share -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result
  OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  "${BINDIR}/kavrel"
  "${BINDIR}/help.txt"
  "${DATADIR}/applications/kavrel.desktop"
  "${DATADIR}/icons/hicolor/scalable/apps/kavrel.svg"
  "${DATADIR}/icons/hicolor/scalable/mimetypes/application-x-kavrel-project.svg"
  "${DATADIR}/mime/packages/kavrel.xml")
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed: ${expected}")
