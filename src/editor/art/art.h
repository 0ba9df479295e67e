#pragma once

#include "editor/art/places.h"
#include "editor/support/workshop.h"
#include "editor/yaml/yaml_files.h"

namespace editor {

/// Adds a picture and a sprite to the pack for each sprite group in the art, and tells where everything was drawn.
Places BakeArt(Workshop& workshop, const YamlFiles& yaml);

}  // namespace editor
