# orvel_pch_target(NAME)
# The wx precompiled header, built once per flavour of compile options and
# reused (REUSE_FROM) by every GUI target of the same directory: the program's
# libraries share one, the gui tests another.
function(orvel_pch_target name)
  add_library(${name} OBJECT "${PROJECT_SOURCE_DIR}/cmake/pch_stub.cpp")
  target_link_libraries(${name} PRIVATE orvel::wx orvel_warnings)
  target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src/wx_pch.h")
  set(ORVEL_PCH_TARGET ${name} PARENT_SCOPE)
endfunction()

# orvel_use_pch(TARGET): the directory's shared precompiled header.
function(orvel_use_pch target)
  if(NOT ORVEL_PCH_TARGET)
    message(FATAL_ERROR "orvel_pch_target() must come before GUI targets")
  endif()
  target_precompile_headers(${target} REUSE_FROM ${ORVEL_PCH_TARGET})
endfunction()

# orvel_library(NAME DIR [GUI] [EXCLUDE files...] [LINKS libs...])
# One static library per source folder, made of every .cpp directly inside it,
# compiled in unity batches (orvel_unity). GUI libraries reuse the directory's
# precompiled wx header.
function(orvel_library name dir)
  cmake_parse_arguments(ARG "GUI" "" "EXCLUDE;LINKS" ${ARGN})
  get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB _sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM _sources "${dir}/${_ex}")
  endforeach()
  add_library(${name} STATIC ${_sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE orvel_warnings)
  orvel_unity(${name})
  if(ARG_GUI)
    orvel_use_pch(${name})
  endif()
endfunction()

# orvel_unity(TARGET [BATCH n])
# With ORVEL_UNITY the target's sources are compiled a batch at a time, one
# translation unit per batch: the headers, templates and debug information
# they share are then compiled once per batch instead of once per file. The
# files of one target therefore must not define the same file-local name.
function(orvel_unity target)
  cmake_parse_arguments(ARG "" "BATCH" "" ${ARGN})
  if(NOT ARG_BATCH)
    set(ARG_BATCH ${ORVEL_UNITY_BATCH_SIZE})
  endif()
  if(ORVEL_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ARG_BATCH})
  endif()
endfunction()

# orvel_test(NAME LABEL unit|gui [DIR dir] [SOURCES files...] [PER_PROCESS n] [SPLIT suites...] LINKS libs...)
# One test executable per tests/ folder (or the sources named). The binary is
# listed when CTest starts (gui binaries list without a display); consecutive
# suites share one test process until it holds PER_PROCESS tests (default
# ORVEL_TESTS_PER_PROCESS; 1 gives each suite a process of its own), and the
# test is named after its suites (cmake/RegisterSuites.cmake). The SPLIT
# suites run in two processes each, half their tests in each; a SPLIT entry
# Suite:N runs the suite in N.
function(orvel_test name)
  cmake_parse_arguments(ARG "" "LABEL;DIR;PER_PROCESS" "SOURCES;LINKS;SPLIT" ${ARGN})
  if(NOT ARG_PER_PROCESS)
    set(ARG_PER_PROCESS ${ORVEL_TESTS_PER_PROCESS})
  endif()
  set(_sources ${ARG_SOURCES})
  if(ARG_DIR)
    file(GLOB _dir_sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
    list(APPEND _sources ${_dir_sources})
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} orvel_warnings)
  orvel_unity(${name} BATCH ${ORVEL_TEST_UNITY_BATCH_SIZE})
  if(ARG_LABEL STREQUAL "gui")
    target_link_libraries(${name} PRIVATE orvel_gui_test_main)
    orvel_use_pch(${name})
  else()
    target_link_libraries(${name} PRIVATE orvel_unit_test_main)
  endif()

  set(_runner "")
  if(ARG_LABEL STREQUAL "gui")
    set(_runner "${PROJECT_SOURCE_DIR}/tests/support/own-display.sh")
  endif()
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${name}_suites_include.cmake")
  file(GENERATE OUTPUT "${_include}" CONTENT
"set(ORVEL_SUITES_BINARY \"$<TARGET_FILE:${name}>\")
set(ORVEL_SUITES_LABEL \"${ARG_LABEL}\")
set(ORVEL_SUITES_RUNNER \"${_runner}\")
set(ORVEL_SUITES_PER_PROCESS ${ARG_PER_PROCESS})
set(ORVEL_SUITES_SPLIT \"${ARG_SPLIT}\")
set(ORVEL_SUITES_CACHE \"${CMAKE_CURRENT_BINARY_DIR}/${name}_suite_list.cmake\")
include(\"${PROJECT_SOURCE_DIR}/cmake/RegisterSuites.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()

# orvel_resources_beside(TARGET)
# Copies resources/ beside the target's executable at every build, where the
# program looks for its images when it is not installed. The executables of
# one folder share one copy step: two steps writing the same files at once
# fail a parallel build now and then.
function(orvel_resources_beside target)
  string(MD5 _dir_hash "${CMAKE_CURRENT_BINARY_DIR}")
  string(SUBSTRING "${_dir_hash}" 0 12 _dir_hash)
  set(_copy orvel_resources_${_dir_hash})
  if(NOT TARGET ${_copy})
    add_custom_target(${_copy} ALL
      COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/resources"
              "${CMAKE_CURRENT_BINARY_DIR}/resources"
      VERBATIM)
  endif()
  add_dependencies(${target} ${_copy})
endfunction()
