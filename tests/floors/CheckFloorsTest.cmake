# The floor check on a small tree with one include of every kind it must refuse and of every kind it must let
# through: it fails, names exactly the offending includes, and nothing else.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -P ${CHECK} RESULT_VARIABLE _result OUTPUT_VARIABLE _out
                ERROR_VARIABLE _out)
if(_result EQUAL 0)
  message(FATAL_ERROR "the floor check passed a tree with offending includes:\n${_out}")
endif()
set(_expected
  "game/foundation/Base.cpp includes game/hero/Hero.h: the foundation reaches nothing above it"
  "game/hero/damage/Hit.cpp includes game/hero/Hero.h: the damage vocabulary reaches only the foundation"
  "game/hero/Hero.cpp includes game/quests/Inner.h: the middle floor reaches the top only through its faces"
  "game/quests/Hub.h includes game/quests/Inner.h: a face includes only faces of the top floor"
  "game/interface/Hud.cpp includes game/interface/menus/Menu.h: the middle floor reaches the top only through its faces")
foreach(_line IN LISTS _expected)
  string(FIND "${_out}" "${_line}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "the floor check missed: ${_line}\nit said:\n${_out}")
  endif()
endforeach()
if(NOT _out MATCHES "CheckFloors: 5 include\\(s\\) run up a floor")
  message(FATAL_ERROR "the floor check refused more or fewer includes than the five offending ones:\n${_out}")
endif()
