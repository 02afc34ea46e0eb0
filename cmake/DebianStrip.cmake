# Run by CPack on the staged files before it makes the package (see
# DebianPackage.cmake): strips every ELF file as Debian strips its packages,
# the .comment and .note sections included, and keeps its debug information,
# compressed, apart in CPACK_PICORAN_DEBUG_DIR under .build-id, where a
# debugger finds it by the program's build id (gdb: set debug-file-directory).
file(REMOVE_RECURSE "${CPACK_PICORAN_DEBUG_DIR}")
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  # Its headings are translated under the user's language: read in its own words.
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=LANGUAGE LC_ALL=C
                          "${CPACK_PICORAN_READELF}" --notes "${file}"
                  OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
  if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${file} has no build id to find its debug information by")
  endif()
  set(debug "${CPACK_PICORAN_DEBUG_DIR}/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug")
  get_filename_component(folder "${debug}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  execute_process(
    COMMAND "${CPACK_PICORAN_OBJCOPY}" --only-keep-debug --compress-debug-sections "${file}" "${debug}"
    COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${debug}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  execute_process(
    COMMAND "${CPACK_PICORAN_STRIP}" --remove-section=.comment --remove-section=.note "${file}"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND "${CPACK_PICORAN_OBJCOPY}" "--add-gnu-debuglink=${debug}" "${file}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
