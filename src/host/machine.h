#pragma once

#include <filesystem>
#include <string>

namespace host {

/// The user's language as a two-letter code: "zh", "en". English if the system names none.
std::string SystemLanguage();

/// Where the game keeps its files unless told otherwise: `lumora` in the XDG data folder.
std::filesystem::path DefaultDataFolder();

/// The pack that was built or installed with the running program.
std::filesystem::path InstalledPack();

}  // namespace host
