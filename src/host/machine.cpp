/*
 * Finds out from the environment and from SDL which language to use and where the data folder and
 * the pack are.
 */
#include "host/machine.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace host {
namespace {

// An unset variable reads as an empty one, and the callers treat both alike.
std::string Environment(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

}  // namespace

std::string SystemLanguage() {
    // In the order of precedence that POSIX gives them; SDL's own query reads only the last.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(variable);
        if (locale.empty()) continue;
        // "zh_CN.UTF-8" gives "zh". "C.UTF-8" gives "C", which is not two letters long and so
        // becomes "en", without a look at the later variables.
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language.size() == 2 ? language : "en";
    }
    return "en";
}

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path xdg = Environment("XDG_DATA_HOME");
    // An empty or relative value counts as unset, as the XDG rules ask.
    if (xdg.is_absolute()) return xdg / "lumora";
    const std::filesystem::path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("HOME is not set: name a folder with --data-dir");
    return home / ".local/share/lumora";
}

std::filesystem::path InstalledPack() {
    // SDL leaves the string to its caller, who has to free it with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    if (!folder) throw std::runtime_error(std::string("cannot find the program's folder: ") + SDL_GetError());
    // From "/usr/bin/" this gives "/usr/share/lumora/lumora.pack".
    return (std::filesystem::path(folder.get()) / "../share/lumora/lumora.pack").lexically_normal();
}

}  // namespace host
