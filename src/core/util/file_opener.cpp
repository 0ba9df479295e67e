/*
 * Hands a file to the desktop by starting a separate program.
 */
#include "core/util/file_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

#include "engine/base/log.h"

extern char** environ;

namespace core {

void FileOpener::WithDesktop(const std::filesystem::path& file) {
    std::string program = "xdg-open";
    std::string argument = file.string();
    // The list starts with the program's own name by convention and must end with a null pointer.
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        engine::LogWarning("can't open " + argument + ": there is no " + program);
    }
}

}  // namespace core
