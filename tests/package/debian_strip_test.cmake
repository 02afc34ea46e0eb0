# The package's stripping step (cmake/DebianStrip.cmake) run as CPack runs it,
# on a copy of a program, for a user whose language is Japanese: it finds the
# program's build id and keeps the debug information under it.
# Usage: cmake -DPROGRAM=... -DWORK_DIR=... -DSTRIP_SCRIPT=... -DREADELF=...
#              -DOBJCOPY=... -DSTRIP=... -P debian_strip_test.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/staged/usr/bin")
file(COPY "${PROGRAM}" DESTINATION "${WORK_DIR}/staged/usr/bin")
# No Japanese locale is needed for LANGUAGE to translate binutils' headings.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env --unset=LC_ALL LANGUAGE=ja LANG=C.UTF-8
          "${CMAKE_COMMAND}" "-DCPACK_TEMPORARY_DIRECTORY=${WORK_DIR}/staged"
          "-DCPACK_PICORAN_DEBUG_DIR=${WORK_DIR}/debug" "-DCPACK_PICORAN_READELF=${READELF}"
          "-DCPACK_PICORAN_OBJCOPY=${OBJCOPY}" "-DCPACK_PICORAN_STRIP=${STRIP}"
          -P "${STRIP_SCRIPT}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the stripping step failed under LANGUAGE=ja")
endif()
file(GLOB_RECURSE kept "${WORK_DIR}/debug/.build-id/*.debug")
list(LENGTH kept count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected the program's debug information under .build-id, found '${kept}'")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
