# A refused start leaves no trace: the game, run with ARGS (split at "|"; "WORK/" in them stands for the folder
# WORK) from that empty folder, which is also its home, must end with a non-zero status, print nothing on standard
# output and on standard error only its message (which holds SAYS, no log line), and leave WORK empty: no data
# folder, no settings, no store.
cmake_minimum_required(VERSION 3.25)
foreach(_v GAME WORK ARGS SAYS)
  if(NOT DEFINED ${_v})
    message(FATAL_ERROR "RefusedStart.cmake needs -D${_v}=...")
  endif()
endforeach()
string(REPLACE "|" ";" _args "${ARGS}")
list(TRANSFORM _args REPLACE "^WORK/" "${WORK}/")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env HOME=${WORK} XDG_DATA_HOME=${WORK}/share ${GAME} ${_args}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)

set(_faults "")
if(_status EQUAL 0)
  string(APPEND _faults "\n  it ended with status 0")
endif()
if(NOT _out STREQUAL "")
  string(APPEND _faults "\n  it printed on standard output: ${_out}")
endif()
string(FIND "${_err}" "${SAYS}" _says)
if(_says EQUAL -1)
  string(APPEND _faults "\n  its message does not say \"${SAYS}\": ${_err}")
endif()
if(_err MATCHES "\\[(trace|debug|info|warning|error|critical)\\]")
  string(APPEND _faults "\n  it wrote log lines: ${_err}")
endif()
file(GLOB_RECURSE _left LIST_DIRECTORIES true ${WORK}/*)
if(_left)
  string(APPEND _faults "\n  it left ${_left}")
endif()
file(REMOVE_RECURSE ${WORK})
if(_faults)
  string(REPLACE ";" " " _shown "${_args}")
  message(FATAL_ERROR "a refused start (${_shown}) left traces:${_faults}")
endif()
