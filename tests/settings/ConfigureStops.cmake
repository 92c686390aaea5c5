# Runs the project's real configure step with one setting given a bad value, and passes only if
# the configure stops (a non-zero exit) with a message that names the setting:
# cmake -DSOURCE_DIR=... -DBINARY_DIR=... -DSETTING=name -DVALUE=... -P ConfigureStops.cmake
# The folder is emptied first, so a cache left by an earlier run cannot decide the outcome.
file(REMOVE_RECURSE "${BINARY_DIR}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${BINARY_DIR}" -G Ninja -DVESMIRA_TESTS=OFF
            "-D${SETTING}=${VALUE}"
    RESULT_VARIABLE exit_status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(exit_status EQUAL 0)
    message(FATAL_ERROR "The configure step accepted ${SETTING}=\"${VALUE}\":\n${output}")
endif()
if(NOT output MATCHES "Build setting ${SETTING} \\(")
    message(FATAL_ERROR "The configure step stopped (${exit_status}) without naming ${SETTING}:\n${output}")
endif()
message(STATUS "The configure step stopped on ${SETTING}=\"${VALUE}\", naming the setting")
