/*
 * Starts a program with its output sent to a log in a scratch folder, waits for it to end, and
 * returns the log or throws its first line. Using a file instead of a pipe means that nothing has
 * to be drained while the program runs.
 */
#include "editor/support/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "editor/support/scratch_folder.h"

namespace editor {

std::string RunProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // program has started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const std::string log = scratch.PathOf("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Has to follow the opening of the log, so that errors land there too.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error number is returned, not left in `errno`.
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw std::runtime_error(fmt::format("cannot start {}; scripts/setup installs it", command[0]));

    // Starts as a failure, in case waiting itself fails. Any value but 0 counts as one, whether
    // from an exit code or a signal.
    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    std::string output = scratch.Read("log");
    if (status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command[0], output.substr(0, output.find('\n'))));
    }
    return output;
}

}  // namespace editor
