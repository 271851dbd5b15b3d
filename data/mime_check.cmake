# Installs the build into a scratch prefix, builds that prefix's MIME database and asks the
# desktop's own tool (xdg-mime, as a GNOME session runs it) which type a project file has.
# Run as:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DDATADIR=share -DUPDATE_MIME_DATABASE=...
#         -DXDG_MIME=... -P mime_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result
  OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
# Only the scratch prefix and the system's own types are seen, never the user's.
file(MAKE_DIRECTORY "${PREFIX}/home-data" "${PREFIX}/files")
set(environment
  "XDG_DATA_HOME=${PREFIX}/home-data"
  "XDG_DATA_DIRS=${PREFIX}/${DATADIR}:/usr/share"
  "XDG_CURRENT_DESKTOP=GNOME")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${environment}
          "${UPDATE_MIME_DATABASE}" "${PREFIX}/${DATADIR}/mime"
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "update-mime-database failed (${result}): ${errors}")
endif()
foreach(name board.KVR board.kvr)
  file(WRITE "${PREFIX}/files/${name}" "GND,VCC\r\nU1,1,GND,2,VCC\r\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment}
            "${XDG_MIME}" query filetype "${PREFIX}/files/${name}"
    OUTPUT_VARIABLE type
    OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result)
  if(NOT type STREQUAL "application/x-kavrel-project")
    message(FATAL_ERROR "xdg-mime query filetype ${name}: \"${type}\" (${result}), "
                        "expected application/x-kavrel-project")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "board.KVR and board.kvr are application/x-kavrel-project")
