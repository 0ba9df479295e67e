#pragma once

#include <filesystem>
#include <functional>

namespace core {

/// Shows a file in the program that the desktop uses for it. Reach it with `Global`; a test puts its own `open` there.
struct FileOpener {
    /// Starts the desktop's opener with the path as its one argument, through no shell.
    static void WithDesktop(const std::filesystem::path& file);

    std::function<void(const std::filesystem::path&)> open = WithDesktop;
};

}  // namespace core
