# Runs inside CTest (a TEST_INCLUDE_FILES script): registers one test per
# GoogleTest suite of ORVEL_SUITES_BINARY, labelled ORVEL_SUITES_LABEL. The
# listing is kept in ORVEL_SUITES_CACHE until the binary changes.
if(NOT EXISTS "${ORVEL_SUITES_BINARY}")
  get_filename_component(_name "${ORVEL_SUITES_BINARY}" NAME)
  add_test("${_name}_NOT_BUILT" "${ORVEL_SUITES_BINARY}")
  return()
endif()

if(NOT EXISTS "${ORVEL_SUITES_CACHE}" OR "${ORVEL_SUITES_BINARY}" IS_NEWER_THAN "${ORVEL_SUITES_CACHE}")
  execute_process(COMMAND "${ORVEL_SUITES_BINARY}" --gtest_list_tests
                  OUTPUT_VARIABLE _listing RESULT_VARIABLE _result TIMEOUT 60)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "listing the tests of ${ORVEL_SUITES_BINARY} failed (${_result}):\n${_listing}")
  endif()
  string(REPLACE "\n" ";" _lines "${_listing}")
  set(_suites "")
  foreach(_line IN LISTS _lines)
    # Suite lines start in column 0 and end with a dot (before an optional
    # "  # TypeParam" comment); test lines are indented.
    if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      list(APPEND _suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(WRITE "${ORVEL_SUITES_CACHE}" "set(_suites \"${_suites}\")\n")
endif()
include("${ORVEL_SUITES_CACHE}")
foreach(_suite IN LISTS _suites)
  # A gui suite runs on an X display of its own (ORVEL_SUITES_RUNNER), so
  # keyboard focus is never shared with another test running beside it.
  add_test("${_suite}" ${ORVEL_SUITES_RUNNER} "${ORVEL_SUITES_BINARY}" "--gtest_filter=${_suite}.*")
  set_tests_properties("${_suite}" PROPERTIES LABELS "${ORVEL_SUITES_LABEL}")
endforeach()
