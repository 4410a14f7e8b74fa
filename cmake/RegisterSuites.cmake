# Runs inside CTest (a TEST_INCLUDE_FILES script): registers the GoogleTest
# suites of ORVEL_SUITES_BINARY, labelled ORVEL_SUITES_LABEL, a few suites per
# test process. The listing is kept in ORVEL_SUITES_CACHE until the binary
# changes.
#
# Every process pays the same start-up and exit (loading the binary under
# the sanitizers, the leak check at exit, and for gui suites an X server of
# their own and the toolkit's start-up): seconds of CPU that cost more than
# most suites' own tests. So consecutive suites share a process until it holds
# ORVEL_SUITES_PER_PROCESS tests or more; a suite is never split. The test is
# named after its suites, joined by commas, so `ctest -R Suite` still finds
# the process that runs a suite. A suite in ORVEL_SUITES_SPLIT (one whose
# tests each build a large window) runs in two processes of its own, half of
# its tests each (the test framework's sharding), named Suite.shard1of2 and
# Suite.shard2of2; an entry Suite:N runs it in N processes, and Suite:1 in a
# process of its own (a long suite of few tests that would otherwise share).
if(NOT EXISTS "${ORVEL_SUITES_BINARY}")
  get_filename_component(_name "${ORVEL_SUITES_BINARY}" NAME)
  add_test("${_name}_NOT_BUILT" "${ORVEL_SUITES_BINARY}")
  return()
endif()

unset(_counts)
if(EXISTS "${ORVEL_SUITES_CACHE}" AND NOT "${ORVEL_SUITES_BINARY}" IS_NEWER_THAN "${ORVEL_SUITES_CACHE}")
  include("${ORVEL_SUITES_CACHE}")
endif()
if(NOT DEFINED _counts)
  execute_process(COMMAND "${ORVEL_SUITES_BINARY}" --gtest_list_tests
                  OUTPUT_VARIABLE _listing RESULT_VARIABLE _result TIMEOUT 60)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "listing the tests of ${ORVEL_SUITES_BINARY} failed (${_result}):\n${_listing}")
  endif()
  string(REPLACE "\n" ";" _lines "${_listing}")
  set(_suites "")
  set(_counts "")
  set(_count 0)
  foreach(_line IN LISTS _lines)
    # Suite lines start in column 0 and end with a dot (before an optional
    # "  # TypeParam" comment); test lines are indented.
    if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      if(_suites)
        list(APPEND _counts ${_count})
      endif()
      list(APPEND _suites "${CMAKE_MATCH_1}")
      set(_count 0)
    elseif(_line MATCHES "^  [^ ]")
      math(EXPR _count "${_count} + 1")
    endif()
  endforeach()
  if(_suites)
    list(APPEND _counts ${_count})
  endif()
  file(WRITE "${ORVEL_SUITES_CACHE}" "set(_suites \"${_suites}\")\nset(_counts \"${_counts}\")\n")
endif()

# Registers one process running the suites in _group, or shard SHARD (from
# 0) of SHARDS of them.
function(_orvel_register_group)
  cmake_parse_arguments(ARG "" "SHARD;SHARDS" "" ${ARGN})
  list(JOIN _group "," _name)
  list(TRANSFORM _group APPEND ".*" OUTPUT_VARIABLE _patterns)
  list(JOIN _patterns ":" _filter)
  if(DEFINED ARG_SHARDS)
    math(EXPR _number "${ARG_SHARD} + 1")
    string(APPEND _name ".shard${_number}of${ARG_SHARDS}")
  endif()
  # A gui process runs on an X display of its own (ORVEL_SUITES_RUNNER), so
  # keyboard focus is never shared with another test running beside it.
  add_test("${_name}" ${ORVEL_SUITES_RUNNER} "${ORVEL_SUITES_BINARY}" "--gtest_filter=${_filter}")
  set_tests_properties("${_name}" PROPERTIES LABELS "${ORVEL_SUITES_LABEL}")
  if(ORVEL_SUITES_LABEL STREQUAL "gui")
    # The sanitizer's strict string checks cost every gui process seconds of
    # the toolkit's start-up; they stay on for the headless suites, which
    # test the program's own text handling. (The last setting wins.)
    set_tests_properties("${_name}" PROPERTIES
      ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::strict_string_checks=0")
  endif()
  if(DEFINED ARG_SHARDS)
    set_tests_properties("${_name}" PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${ARG_SHARD}")
  endif()
endfunction()

set(_group "")
set(_in_group 0)
foreach(_suite _count IN ZIP_LISTS _suites _counts)
  # (IN_LIST is not known to CTest's scripts, which run without policies.)
  set(_shards 0)
  foreach(_entry IN LISTS ORVEL_SUITES_SPLIT)
    if(_entry STREQUAL _suite)
      set(_shards 2)
    elseif(_entry MATCHES "^(.+):([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL _suite)
      set(_shards ${CMAKE_MATCH_2})
    endif()
  endforeach()
  if(_shards GREATER 0)
    if(_group)
      _orvel_register_group()
    endif()
    set(_group "${_suite}")
    if(_shards EQUAL 1)
      _orvel_register_group()
    else()
      math(EXPR _last "${_shards} - 1")
      foreach(_shard RANGE ${_last})
        _orvel_register_group(SHARD ${_shard} SHARDS ${_shards})
      endforeach()
    endif()
    set(_group "")
    set(_in_group 0)
    continue()
  endif()
  list(APPEND _group "${_suite}")
  math(EXPR _in_group "${_in_group} + ${_count}")
  if(_in_group GREATER_EQUAL ORVEL_SUITES_PER_PROCESS)
    _orvel_register_group()
    set(_group "")
    set(_in_group 0)
  endif()
endforeach()
if(_group)
  _orvel_register_group()
endif()
