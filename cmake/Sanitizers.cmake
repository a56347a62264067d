# SANITIZE: a sanitizer build of everything (engine, game, content, app, tests, benchmarks).
#   -DSANITIZE=address,undefined   AddressSanitizer (with its leak check) and UndefinedBehaviorSanitizer
#   -DSANITIZE=thread              ThreadSanitizer
# Any report fails the run: undefined behaviour stops the program instead of being printed and passed over.
# CTest runs every test through cmake/sanitizers/run-test, which sets the run-time options (the leak
# suppressions of cmake/sanitizers/lsan.supp among them). scripts/test takes the same value from the
# environment: SANITIZE=address,undefined scripts/test.
set(SANITIZE "" CACHE STRING "Sanitizers to build with: address,undefined or thread (empty: none)")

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
