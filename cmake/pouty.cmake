# Helpers shared by every module's CMakeLists.txt.

# Adds every folder under ROOT (recursively) that holds a CMakeLists.txt,
# outermost first; a folder's own CMakeLists.txt may add its children itself
# by setting POUTY_HANDLES_SUBDIRS, which stops the walk below it.
function(pouty_add_module_dirs root)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${root})
    return()
  endif()
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${root}/*/CMakeLists.txt ${CMAKE_SOURCE_DIR}/${root}/CMakeLists.txt)
  list(SORT lists)
  foreach(l IN LISTS lists)
    get_filename_component(d ${l} DIRECTORY)
    add_subdirectory(${CMAKE_SOURCE_DIR}/${d} ${CMAKE_BINARY_DIR}/${d})
  endforeach()
endfunction()

# pouty_library(NAME SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# A static library whose headers are included from the repository root
# ("platform/engine/engine.h").
function(pouty_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
endfunction()

# pouty_test(NAME SOURCES ... DEPS ... [LABELS ...])
# One GoogleTest binary, its tests registered with CTest one by one.
find_package(GTest REQUIRED)
include(GoogleTest)
function(pouty_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE POUTY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES LABELS "${A_LABELS}" ENVIRONMENT "POUTY_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
