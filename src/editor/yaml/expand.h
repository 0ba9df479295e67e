#pragma once

#include <string>

#include "editor/yaml/yaml_files.h"
#include "engine/base/value.h"

namespace editor {

/// What a map stands for, which decides what its keys mean.
enum class Shape { Node, Children, Data };

/// Whether the file is only valid when extended: it says so, or has a parameter with no default.
bool IsAbstract(const engine::Value& file);

/// The file with its parameters substituted and all that it extends merged in, and without the keys that speak of the
/// file itself. Each template is laid over the result so far, so a fragment can change what the one before it brought.
engine::Value Expand(const YamlFiles& files, const std::string& name, Shape shape);

}  // namespace editor
