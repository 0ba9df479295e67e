# Fails when a file below FOLDER includes something that LAYER may not see.
set(machine "SDL[^\">]*|curl/")
set(hidden_from_engine "sdk/|core/|tools/|host/|app/|editor/|${machine}")
set(hidden_from_sdk "core/|tools/|host/|app/|editor/|${machine}")
set(hidden_from_core "tools/|host/|app/|editor/|${machine}")
set(hidden_from_tools "host/|app/|editor/|${machine}")
set(hidden_from_host "core/|tools/|app/|editor/")
set(hidden_from_app "editor/|${machine}")
set(hidden_from_editor "tests/")

file(GLOB_RECURSE files ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(file IN LISTS files)
    # Includes are written from src/, so a path that climbs could hide any of the above.
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./|${hidden_from_${LAYER}})")
    foreach(line IN LISTS lines)
        message(SEND_ERROR "${file}: the ${LAYER} layer may not use ${line}")
    endforeach()
endforeach()
