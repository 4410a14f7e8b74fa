# orvel_library(NAME DIR [GUI] [EXCLUDE files...] [LINKS libs...])
# One static library per source folder, made of every .cpp directly inside it.
# GUI libraries get the wx precompiled header.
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
  if(ARG_GUI)
    target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src/wx_pch.h")
  endif()
endfunction()

# orvel_test(NAME LABEL unit|gui DIR dir LINKS libs...)
# One test executable per tests/ folder; each TEST() becomes its own CTest case.
# Tests are listed when CTest runs, so gui binaries are only started on a display.
function(orvel_test name)
  cmake_parse_arguments(ARG "" "LABEL;DIR" "LINKS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp")
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} orvel_warnings)
  if(ARG_LABEL STREQUAL "gui")
    target_link_libraries(${name} PRIVATE orvel_gui_test_main)
    target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src/wx_pch.h")
  else()
    target_link_libraries(${name} PRIVATE orvel_unit_test_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${ARG_LABEL})
endfunction()

# orvel_resources_beside(TARGET)
# Copies resources/ beside the target's executable at every build, where the
# program looks for its images when it is not installed.
function(orvel_resources_beside target)
  add_custom_target(${target}_resources ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${PROJECT_SOURCE_DIR}/resources"
            "$<TARGET_FILE_DIR:${target}>/resources"
    VERBATIM)
  add_dependencies(${target} ${target}_resources)
endfunction()
