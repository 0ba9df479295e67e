#pragma once

#include <filesystem>

#include "editor/support/workshop.h"
#include "editor/yaml/yaml_files.h"

namespace editor {

/// Adds every sound effect and tune to the pack. `soundBank` holds the General MIDI instruments.
void BakeSounds(Workshop& workshop, const YamlFiles& yaml, const std::filesystem::path& soundBank);

}  // namespace editor
