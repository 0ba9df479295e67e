#pragma once

#include "editor/art/places.h"
#include "editor/support/workshop.h"
#include "editor/yaml/yaml_files.h"

namespace editor {

/// Adds every scene, template and data file to the pack.
void BakeDocuments(Workshop& workshop, const YamlFiles& files, const Places& places);

}  // namespace editor
