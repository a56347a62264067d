# SANITIZE: a sanitizer build of everything (engine, game, content, app, tests, benchmarks).
#   -DSANITIZE=address,undefined   AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer
#   -DSANITIZE=thread              ThreadSanitizer
# Any report fails the run: undefined behaviour stops the program instead of being printed and passed over.
# CTest runs every test through cmake/sanitizers/run-test, which sets the run-time options (the leak
# suppressions of cmake/sanitizers/lsan.supp among them). scripts/test takes the same value from the
# environment: SANITIZE=address,undefined scripts/test.
set(SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread (empty: none)")
# SUPERHERO_FUZZ: the libFuzzer targets of tests/fuzz (fuzz_<name>), in a clang build with SANITIZE=address,undefined;
# every library of that tree carries the fuzzer's coverage so that the fuzzer is guided by the code it reads with.
#   CXX=clang++ CC=clang cmake -S . -B build/fuzz -G Ninja -DSANITIZE=address,undefined -DSUPERHERO_FUZZ=ON
# tests/fuzz/run.sh configures, builds and runs one of them.
option(SUPERHERO_FUZZ "Build the libFuzzer targets (clang, SANITIZE=address,undefined)" OFF)

if(SANITIZE)
  string(REPLACE "," ";" _sanitizers "${SANITIZE}")
  foreach(_s IN LISTS _sanitizers)
    if(NOT _s MATCHES "^(address|undefined|leak|thread)$")
      message(FATAL_ERROR "SANITIZE: unknown sanitizer \"${_s}\" (address, undefined, leak or thread)")
    endif()
  endforeach()
  if("thread" IN_LIST _sanitizers AND ("address" IN_LIST _sanitizers OR "leak" IN_LIST _sanitizers))
    message(FATAL_ERROR "SANITIZE: thread cannot be combined with address or leak")
  endif()
  set(_flags -fsanitize=${SANITIZE} -fno-omit-frame-pointer)
  if("undefined" IN_LIST _sanitizers)
    list(APPEND _flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${_flags})
  add_link_options(${_flags})
  # Every test command (discovered GoogleTest cases and the runs of the game) goes through the wrapper.
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/sanitizers/run-test)
  message(STATUS "Sanitizers: ${SANITIZE}")
endif()

if(SUPERHERO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SUPERHERO_FUZZ needs clang (CXX=clang++ CC=clang)")
  endif()
  if(NOT "address" IN_LIST _sanitizers)
    message(FATAL_ERROR "SUPERHERO_FUZZ needs SANITIZE=address,undefined")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
