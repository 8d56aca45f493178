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

# One test executable per folder, run by ctest with the offscreen Qt platform.
function(quorvel_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  quorvel_platform_filter(sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE quorvel_test_main ${ARGN})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
