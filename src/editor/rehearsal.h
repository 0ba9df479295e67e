#pragma once

#include "editor/support/workshop.h"

namespace editor {

/// Loads the new entries as the game would, in a world of its own where no hook runs. Whatever the engine or a
/// component objects to in a scene or a template becomes a problem. If nothing does, the tool catalogue is completed.
void Rehearse(Workshop& workshop);

}  // namespace editor
