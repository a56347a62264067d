# gametools quests into a fresh folder, then the table it wrote compiled as C++ against the game's headers.
foreach(_v TOOL WORK CXX ROOT)
  if(NOT DEFINED ${_v})
    message(FATAL_ERROR "QuestTableCompiles.cmake needs -D${_v}=...")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${TOOL} --out ${WORK}/out quests RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _status EQUAL 0 OR NOT EXISTS ${WORK}/out/Test.txt)
  message(FATAL_ERROR "gametools quests failed (${_status}):\n${_out}\n${_err}")
endif()
execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I${ROOT} "-DQUEST_TABLE=\"${WORK}/out/Test.txt\""
                        ${ROOT}/tests/data/quests/TableCompiles.cpp
                RESULT_VARIABLE _status ERROR_VARIABLE _err)
if(NOT _status EQUAL 0)
  message(FATAL_ERROR "the exported quest table does not compile:\n${_err}")
endif()
file(REMOVE_RECURSE ${WORK})
