# Runs the sound generator into a scratch folder and compares its files with the committed ones.
# cmake -DGENERATOR=... -DOUTPUT=... -DCOMMITTED=... -P CompareGeneratedSounds.cmake
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}")
endif()
foreach(sound ClickSound.wav CloseSound.wav)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}/${sound}" "${COMMITTED}/${sound}"
                    RESULT_VARIABLE different)
    if(different)
        message(FATAL_ERROR "${sound} differs from what tools/make-sounds.cpp writes; run it into assets/sounds")
    endif()
endforeach()
