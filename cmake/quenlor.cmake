# quenlor_warnings(<target>): the warnings every target of ours is built with
# (errors with QUENLOR_WERROR).
function(quenlor_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(QUENLOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quenlor_layer(<name> [DEPS <layer targets or libraries>...])
# One static library per layer from every .cpp below src/<name>/.
function(quenlor_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A layer that has only headers so far still links as a library.
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/empty_${name}.cpp)
    file(WRITE ${empty} "")
    set(sources ${empty})
  endif()
  add_library(quenlor_${name} STATIC ${sources})
  target_include_directories(quenlor_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  quenlor_warnings(quenlor_${name})
  if(ARG_DEPS)
    target_link_libraries(quenlor_${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# quenlor_tests(<name> [DEPS ...]) : one GoogleTest program per layer from tests/<name>/*.cpp
function(quenlor_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # no tests written yet
  endif()
  add_executable(test_${name} ${sources})
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  quenlor_warnings(test_${name})
  target_compile_definitions(test_${name} PRIVATE
    QUENLOR_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures"
    QUENLOR_BUILD_DIR="${CMAKE_BINARY_DIR}")
  if("quenlor_toolkit_testdriver" IN_LIST ARG_DEPS)
    # A program that drives windows: its tests carry the label "window" and
    # run on the window platform that QUENLOR_TEST_PLATFORM names (offscreen
    # unless it says xcb, see scripts/window-test.sh).
    set_target_properties(test_${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_SOURCE_DIR}/scripts/window-test.sh")
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS window)
  else()
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
