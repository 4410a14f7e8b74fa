# ORVEL_SANITIZE: AddressSanitizer everywhere; UndefinedBehaviorSanitizer on
# the program's own code (src/, added in src/CMakeLists.txt). Test code is
# built without UBSan and unoptimised: UBSan's checks over GoogleTest's macros
# triple the compile time and find nothing the library checks do not. The
# program's code carries line tables only (-g1), all a sanitizer's report
# needs: full debug information costs a quarter of its compile time. It is
# optimised with -Og rather than -O1: under both sanitizers -O1 takes a
# quarter to a third longer to compile (the REST library's templates most),
# and the tests, whose time goes into the toolkit, run no slower.
# ORVEL_TSAN: ThreadSanitizer everywhere, for the code that shares device
# objects between threads; it cannot be combined with AddressSanitizer.
if(ORVEL_TSAN AND (ORVEL_SANITIZE OR ORVEL_FUZZ))
  message(FATAL_ERROR "ORVEL_TSAN excludes ORVEL_SANITIZE and ORVEL_FUZZ: use one build directory for each")
endif()
if(ORVEL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -g -O1)
  add_link_options(-fsanitize=thread)
endif()
if(ORVEL_SANITIZE)
  add_compile_options(-fsanitize=address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  set(ORVEL_UBSAN_OPTIONS -fsanitize=undefined -fno-sanitize-recover=undefined -Og -g1)
endif()
if(ORVEL_FUZZ)
  # Every library is instrumented for coverage; the fuzz targets add the fuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1)
  add_link_options(-fsanitize=address,undefined)
endif()
