# Each folder of src/ is a layer and a library. The rules for who may include whom are in CheckLayers.cmake.
set(LUMORA_LAYERS engine sdk core tools host app editor)

# Makes lumora_<name> from every source below the calling folder but main.cpp.
function(lumora_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.cpp *.h)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/includes.checked)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of ${name}")

    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
    add_library(lumora_${name} STATIC ${files} ${stamp})
    set_target_properties(lumora_${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(lumora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(lumora_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
