# Runs while installing, since only then is the prefix known, and the program need not be on the PATH.
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/lumora")
set(entry "${prefix}/share/applications/lumora.desktop")
configure_file("${CMAKE_CURRENT_LIST_DIR}/lumora.desktop.in" "$ENV{DESTDIR}${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
