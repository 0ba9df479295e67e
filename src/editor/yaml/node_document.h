#pragma once

#include <string>

#include "editor/art/places.h"
#include "editor/support/problems.h"
#include "engine/base/value.h"

namespace editor {

/// Turns an expanded scene or template into the plain form that the engine loads. Each node becomes `{name, active,
/// pos, rot, scale, sheet, components, children}`, placed from the art, and optional nodes without art are dropped.
/// A node with a mistake becomes a problem of `document`, and the rest are still looked at.
engine::Value BuildNodeDocument(const engine::Value& top, const std::string& name, const Places& places,
                                Problems& problems, const std::string& document);

}  // namespace editor
