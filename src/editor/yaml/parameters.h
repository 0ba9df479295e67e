#pragma once

#include <map>
#include <string>

#include "engine/base/value.h"

namespace editor {

/// The values that `${name}` stands for.
using Parameters = std::map<std::string, engine::Value, std::less<>>;

/// A copy of `value` with every `${name}` replaced and every map that has a `for` repeated.
engine::Value Substitute(const engine::Value& value, const Parameters& parameters);

}  // namespace editor
