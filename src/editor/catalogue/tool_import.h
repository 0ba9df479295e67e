#pragma once

#include <vector>

#include "core/data/tool_records.h"
#include "editor/support/content_folder.h"
#include "editor/support/problems.h"

namespace editor {

/// The tools on the first sheet of ToolConfig2.xlsx, or of ToolConfig2.xls if there is only that. A row with a mistake
/// becomes a problem; a missing or damaged workbook throws a `ContentError`.
std::vector<core::ToolInfo> ReadExcel_ToolConfig(const ContentFolder& content, Problems& problems);

}  // namespace editor
