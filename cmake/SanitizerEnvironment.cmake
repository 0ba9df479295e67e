# Under the sanitizers, the leak check runs when a test ends. Mesa has unloaded its driver by then, so what the
# driver keeps for the life of the process shows as leaks from an unknown module, which no suppression can name.
# Loading the driver's libraries before the test keeps them, and their memory reachable, to the end.
#
# Sets LUMORA_TEST_ENVIRONMENT to what a test that runs the game in its own process should have in its ENVIRONMENT
# property, and LUMORA_SCRIPT_ENVIRONMENT the same for a script that starts the game among other programs: these
# pass the preloads on in LUMORA_PRELOAD, for the game alone. Both are empty outside these builds, and the first is
# also written to sanitizer-environment in the build folder.

set(LUMORA_TEST_ENVIRONMENT "")
set(LUMORA_SCRIPT_ENVIRONMENT "")
if(NOT CMAKE_CXX_FLAGS_DEBUG MATCHES "sanitize=address" OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
endif()

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                OUTPUT_VARIABLE asan OUTPUT_STRIP_TRAILING_WHITESPACE)
set(preload ${asan})
set(drivers /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE} /usr/lib64 /usr/lib)
foreach(library dri/swrast_dri.so libEGL_mesa.so.0 libGLX_mesa.so.0 libEGL.so.1 libGL.so.1)
    string(MAKE_C_IDENTIFIER ${library} name)
    find_file(${name} ${library} PATHS ${drivers} NO_DEFAULT_PATH NO_CACHE)
    if(${name})
        list(APPEND preload ${${name}})
    endif()
endforeach()
list(JOIN preload " " preload)
set(leaks "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/leaks.supp")
set(LUMORA_TEST_ENVIRONMENT "LD_PRELOAD=${preload}" "${leaks}")
set(LUMORA_SCRIPT_ENVIRONMENT "LUMORA_PRELOAD=${preload}" "${leaks}")
# For scripts that run the sanitized game by hand, one assignment a line: scripts/soak.
list(JOIN LUMORA_TEST_ENVIRONMENT "\n" lines)
file(WRITE ${PROJECT_BINARY_DIR}/sanitizer-environment "${lines}\n")
