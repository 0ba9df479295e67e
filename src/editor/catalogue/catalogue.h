#pragma once

#include "editor/support/workshop.h"

namespace editor {

/// Replaces the hand-written part of the tool configuration, if the content has one, by the whole: the workbook's
/// tools, the customers' swatches and the three locked lists. Needs a running world that has the new pack.
void CompleteCatalogue(Workshop& workshop);

}  // namespace editor
