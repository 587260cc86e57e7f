# One function per kind of target, so that warnings, labels and the offscreen
# platform are set in one place.
include(GoogleTest)

set(VORDANETTO_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual)
option(VORDANETTO_WERROR "Fail the build on any warning" OFF)
if(VORDANETTO_WERROR)
  list(APPEND VORDANETTO_WARNINGS -Werror)
endif()

# Real draw history used by acceptance tests and benchmarks when present.
set(VORDANETTO_SHARED_DATA "${PROJECT_SOURCE_DIR}/../shared/data"
    CACHE PATH "Folder holding the real archive text files")

function(_vordanetto_common target)
  target_compile_options(${target} PRIVATE ${VORDANETTO_WARNINGS})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
endfunction()

# Tests and benchmarks also see the shared test helpers.
function(_vordanetto_check target)
  _vordanetto_common(${target})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests/support")
  target_compile_definitions(${target} PRIVATE
      VORDANETTO_SHARED_DATA="${VORDANETTO_SHARED_DATA}")
endfunction()

# Engine library: plain C++, links no Qt, so a stray Qt include does not compile.
function(vordanetto_engine_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  _vordanetto_common(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Window library: Qt widgets on top of the engines.
function(vordanetto_ui_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  _vordanetto_common(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} Qt6::Widgets)
endfunction()

# GoogleTest program for an engine; each test becomes a ctest entry.
function(vordanetto_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _vordanetto_check(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # NO_PRETTY_VALUES: a parameterised case is named by its index, not by a
  # dump of its parameter's bytes, so that its name is the same on every run.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
                       PROPERTIES LABELS engine TIMEOUT 300)
endfunction()

# Qt Test program for a window, run on the offscreen platform. SCREENS lists
# screen sizes ("1366x768"): the program then runs once on each, as a test
# named after it.
function(vordanetto_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SCREENS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  _vordanetto_check(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Qt6::Test Qt6::Widgets)
  set(fonts "QT_QPA_FONTDIR=/usr/share/fonts/truetype/dejavu")
  if(NOT ARG_SCREENS)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS window TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${fonts}")
    return()
  endif()
  foreach(screen ${ARG_SCREENS})
    string(REPLACE "x" ";" size "${screen}")
    list(GET size 0 width)
    list(GET size 1 height)
    set(config "${CMAKE_CURRENT_BINARY_DIR}/${name}_${screen}.json")
    file(WRITE "${config}" "{\"screens\":[{\"name\":\"s\",\"x\":0,\"y\":0,\"width\":${width},\"height\":${height},\"logicalDpi\":96}]}\n")
    add_test(NAME ${name}_${screen} COMMAND ${name})
    set_tests_properties(${name}_${screen} PROPERTIES LABELS window TIMEOUT 300
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${config};${fonts}")
  endforeach()
endfunction()

# Google Benchmark program.
function(vordanetto_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  _vordanetto_check(${name})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
endfunction()
