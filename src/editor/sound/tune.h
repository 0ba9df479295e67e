#pragma once

#include <filesystem>
#include <string>

#include "editor/sound/samples.h"
#include "engine/base/value.h"

namespace editor {

/// Plays a tune in ABC notation as a seamless, levelled stereo loop. Throws a `ContentError` in the file of `origin`.
Samples RenderTune(const std::string& abc, const engine::Origin& origin, const std::filesystem::path& soundBank);

}  // namespace editor
