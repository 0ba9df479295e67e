#pragma once

#include "core/data/tool_config.h"
#include "engine/scene/prefab.h"

namespace editor {

/// What the locked lists need to know of a customer's template, whose top node has a `RoleItem`.
core::CustomerSummary SummariseCustomer(const engine::Prefab& customer);

/// Fills `allDiyDisc` with each option of each style disc of these customers, locked if its content says so.
void LoadAllDiyDisc(const std::vector<engine::Prefab>& customers, core::ToolConfig& config);

}  // namespace editor
