# The hardening that Debian builds every package's programs with, for the
# optimised (release) builds: fortified string and memory functions, the stack
# protector, stack clash and control-flow protection, format checks, and
# relocations made read-only and bound at start. Position independence is the
# compiler's default on Debian, as dpkg-buildflags assumes.
#
# The flags come from dpkg-buildflags where it exists, so that a maintainer's
# DEB_BUILD_MAINT_OPTIONS and the flags of newer releases count, and from the
# same set written out below for the features it does not name (older dpkg
# lacks some) and for systems without it. Each flag is kept only when the
# compiler and linker take it; the MinGW build gets the ones that mean
# something to Windows.
# The sanitizer and fuzz builds go without: AddressSanitizer does not work with
# fortified calls, and it checks more than the hardening does.
option(PICORAN_HARDEN "Build the optimised configurations with the distribution's hardening flags" ON)
if(NOT PICORAN_HARDEN OR PICORAN_SANITIZE OR PICORAN_FUZZ)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

set(_picoran_hardening_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
    -Werror=format-security)
set(_picoran_hardening_link)
# For ELF systems only: Windows probes each new stack page itself (and MinGW's
# GCC 12 crashes on stack clash probes), its loader has no control-flow marking
# that GNU ld writes, and relocations are a matter of ELF.
if(NOT WIN32)
  list(APPEND _picoran_hardening_compile -fstack-clash-protection -fcf-protection)
  list(APPEND _picoran_hardening_link -Wl,-z,relro -Wl,-z,now)
endif()

# The flags dpkg-buildflags adds for all hardening features over none.
function(_picoran_dpkg_hardening variable out)
  foreach(features all none)
    set(option +all)
    if(features STREQUAL none)
      set(option -all)
    endif()
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C
              DEB_BUILD_MAINT_OPTIONS=hardening=${option}
              ${PICORAN_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    separate_arguments(${features} UNIX_COMMAND "${flags}")
  endforeach()
  if(none)
    list(REMOVE_ITEM all ${none})
  endif()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# A written-out flag counts as given when dpkg-buildflags names the same
# option, whatever its value: its -D_FORTIFY_SOURCE=3 takes the place of =2.
function(_picoran_add_missing list written)
  set(names ${${list}})
  list(TRANSFORM names REPLACE "=.*" "")
  foreach(flag IN LISTS written)
    string(REGEX REPLACE "=.*" "" name "${flag}")
    if(NOT name IN_LIST names)
      list(APPEND ${list} ${flag})
    endif()
  endforeach()
  set(${list} ${${list}} PARENT_SCOPE)
endfunction()

set(_picoran_compile)
set(_picoran_link)
# dpkg-buildflags describes Debian's own systems, not a Windows target.
if(NOT WIN32)
  find_program(PICORAN_DPKG_BUILDFLAGS dpkg-buildflags)
endif()
if(PICORAN_DPKG_BUILDFLAGS)
  foreach(variable CPPFLAGS CXXFLAGS)
    _picoran_dpkg_hardening(${variable} flags)
    list(APPEND _picoran_compile ${flags})
  endforeach()
  _picoran_dpkg_hardening(LDFLAGS _picoran_link)
endif()
_picoran_add_missing(_picoran_compile "${_picoran_hardening_compile}")
_picoran_add_missing(_picoran_link "${_picoran_hardening_link}")

# Each is tried over the ones kept before it: -Werror=format-security needs -Wformat.
set(PICORAN_HARDENING_FLAGS)
foreach(flag IN LISTS _picoran_compile)
  string(MAKE_C_IDENTIFIER "PICORAN_CXX_TAKES${flag}" result)
  list(JOIN PICORAN_HARDENING_FLAGS " " CMAKE_REQUIRED_FLAGS)
  check_cxx_compiler_flag(${flag} ${result})
  if(${result})
    list(APPEND PICORAN_HARDENING_FLAGS ${flag})
    # Linking with the compiler's flags, as with CXXFLAGS, lets the driver add
    # what they need: MinGW's libssp for the stack protector and fortified calls.
    add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>)
    add_link_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>)
  endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)
foreach(flag IN LISTS _picoran_link)
  string(MAKE_C_IDENTIFIER "PICORAN_LINKER_TAKES${flag}" result)
  check_linker_flag(CXX ${flag} ${result})
  if(${result})
    list(APPEND PICORAN_HARDENING_FLAGS ${flag})
    add_link_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>)
  endif()
endforeach()
message(STATUS "Hardening of the optimised builds: ${PICORAN_HARDENING_FLAGS}")
