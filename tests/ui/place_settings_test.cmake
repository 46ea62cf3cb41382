# Placing the start settings: a program folder without settings.ini gets
# them; one that holds the user's saved file keeps it byte for byte.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(target "${WORK}/program/settings.ini")

execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${SOURCE}" "-DTARGET=${target}" -P "${PLACE}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${target}")
  message(FATAL_ERROR "no settings.ini placed in an empty program folder (${rc})")
endif()
file(READ "${SOURCE}" want)
file(READ "${target}" got)
if(NOT got STREQUAL want)
  message(FATAL_ERROR "the placed settings.ini differs from the start settings")
endif()
if(EXISTS "${target}.placing")
  message(FATAL_ERROR "the temporary copy was left behind")
endif()

set(saved "[Windows]\nLogic             =1\n[System]\nTickrate={5,1000}\n")
file(WRITE "${target}" "${saved}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE=${SOURCE}" "-DTARGET=${target}" -P "${PLACE}"
                RESULT_VARIABLE rc)
file(READ "${target}" got)
if(NOT rc EQUAL 0 OR NOT got STREQUAL saved)
  message(FATAL_ERROR "the user's saved settings.ini was replaced")
endif()
file(REMOVE_RECURSE "${WORK}")
