#pragma once

#include "core/data/tool_config.h"
#include "engine/assets/assets.h"

namespace core {

/// The form in which the pack holds the configuration, under `ToolConfig::kResource`.
engine::Value StoreToolConfig(ToolConfig config);

/// A fresh copy of the pack's configuration. Throws a `ContentError` if the pack has none.
ToolConfig LoadToolConfig(engine::Assets& assets);

}  // namespace core
