# Runs run_signature and fails unless its signature is the one docs/testing.md gives, so that
# any change in what the model computes shows as a failing test naming the new number.
# Usage: cmake -DPROGRAM=<run_signature> -DDOC=<docs/testing.md> -P PinnedSignature.cmake
execute_process(COMMAND ${PROGRAM} COMMAND tail -n 1 OUTPUT_VARIABLE last RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT last MATCHES "^signature ([0-9a-f]+)")
    message(FATAL_ERROR "run_signature ended with status ${status} and last line '${last}'")
endif()
set(printed ${CMAKE_MATCH_1})
file(READ ${DOC} doc)
if(NOT doc MATCHES "print the signature `([0-9a-f]+)`")
    message(FATAL_ERROR "${DOC} gives no signature ('print the signature `...`')")
endif()
set(documented ${CMAKE_MATCH_1})
if(NOT printed STREQUAL documented)
    message(FATAL_ERROR "The run signature is now ${printed}; ${DOC} gives ${documented}. "
                        "What the model computes has changed. If that is meant, write "
                        "${printed} into the docs; the browser's build must print it too.")
endif()
message(STATUS "run signature ${printed}, as the docs give it")
