# Warnings are errors for our own code only; third-party headers come in as
# system includes so their warnings never stop the build.
add_library(orvel_warnings INTERFACE)
target_compile_options(orvel_warnings INTERFACE -Wall -Wextra -Werror -Woverloaded-virtual -Wshadow)
# GCC 12 reports out-of-bounds and overlapping copies inside the standard
# library at -O2/-O3 that cannot happen (a known false positive of that
# release). Only the optimised builds, and the ThreadSanitizer build (at
# -O1), hear nothing of them; the ASan build keeps the warnings and checks the
# real bounds.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  set(_gcc12_false_reports -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
  if(ORVEL_TSAN)
    # Its uninitialised-use analysis under ThreadSanitizer's instrumentation
    # at -O1 also flags members read only once set (rapidxml's last child, a
    # std::optional's value behind its flag), which no other build reports.
    target_compile_options(orvel_warnings INTERFACE ${_gcc12_false_reports} -Wno-maybe-uninitialized)
  else()
    target_compile_options(orvel_warnings INTERFACE
      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${_gcc12_false_reports}>")
  endif()
endif()
