# Keeps the files of the platform being built: _win.cpp only on Windows, _linux.cpp elsewhere.
macro(quorvel_platform_filter list)
  if(WIN32)
    list(FILTER ${list} EXCLUDE REGEX "_linux\\.cpp$")
  else()
    list(FILTER ${list} EXCLUDE REGEX "_win\\.cpp$")
  endif()
endmacro()

# Every source folder is one static library; files ending in _win.cpp build only on
# Windows and files ending in _linux.cpp only elsewhere, so shared code needs no #ifdef.
function(quorvel_library name)
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  quorvel_platform_filter(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One test executable per folder, run by ctest with the offscreen Qt platform:
#   quorvel_test(NAME TIMEOUT SECONDS [PRIVATE_MOUNTS] LIBRARY...)
# TIMEOUT ends a hung test with its name (pick it well above a run on a loaded machine under the
# sanitizers); PRIVATE_MOUNTS runs the tests as root in a mount namespace of their own.
function(quorvel_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "PRIVATE_MOUNTS" "TIMEOUT" "")
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "quorvel_test(${name}) needs a TIMEOUT")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  quorvel_platform_filter(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE quorvel_test_support ${arg_UNPARSED_ARGUMENTS})
  set(command ${name})
  if(arg_PRIVATE_MOUNTS)
    set(command ${PROJECT_SOURCE_DIR}/tests/support/private-mounts.sh $<TARGET_FILE:${name}>)
  endif()
  add_test(NAME ${name} COMMAND ${command})
  # Tests see the C locale in every shell, so that what they read is English whatever the user's.
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANGUAGE="
                                          TIMEOUT ${arg_TIMEOUT})
endfunction()
