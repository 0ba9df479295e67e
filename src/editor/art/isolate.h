#pragma once

#include "editor/art/rasteriser.h"
#include "editor/art/sheet.h"

namespace editor {

/// Lifts a sprite's group out of its file, with the styles and just those definitions that it uses, so that an edit
/// elsewhere in the file leaves the drawing as it was. Throws a `ContentError` if it refers to an id that isn't there.
Drawing Isolate(const Sheet& sheet, const SvgFile& file, pugi::xml_node sprite);

}  // namespace editor
