# Helpers that keep each library's CMakeLists.txt to a line or two.

set(CUROVA_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 at -O2 and above reports -Wrestrict inside libstdc++'s char_traits for ordinary
  # std::string concatenation, a fault of that compiler seen in some thirty files of every layer:
  # too many places to silence one by one. Other compilers keep the warning.
  list(APPEND CUROVA_WARNINGS -Wno-restrict)
endif()

# Adds every folder under LAYER that holds a CMakeLists.txt, shallowest first.
function(curova_add_layer layer)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${layer})
    return()
  endif()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${layer}/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# The target name of the library in the current folder: engine/core -> engine_core.
function(curova_target_name out)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" name ${rel})
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# curova_library([DEPS target...] [PACKAGES imported-target...] [TEST_DEPS target...])
# Builds the folder's *.cpp (and Detail/*.cpp) into a static library named after the folder;
# *Test.cpp files form one GoogleTest executable registered with CTest.
function(curova_library)
  cmake_parse_arguments(ARG "" "" "DEPS;PACKAGES;TEST_DEPS" ${ARGN})
  curova_target_name(name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/Detail/*.cpp)
  set(tests ${sources})
  list(FILTER tests INCLUDE REGEX "Test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "Test\\.cpp$")

  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${ARG_DEPS} ${ARG_PACKAGES})
  if(sources)
    target_compile_options(${name} PRIVATE ${CUROVA_WARNINGS})
  endif()

  if(CUROVA_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_compile_options(${name}_tests PRIVATE ${CUROVA_WARNINGS})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest curova_test_main)
    # From the top of the build tree: with a compiler cache that rewrites paths relative to it,
    # __FILE__ paths of the tests resolve from there.
    add_test(NAME ${name} COMMAND ${name}_tests WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "CUROVA_CONTENT=${CMAKE_SOURCE_DIR}/content;SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  endif()
endfunction()
