#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "engine/scene/node.h"

namespace engine {

/// Builds the dormant tree of a baked scene or template, with the running world's `Registry` and `Assets`.
/// Throws a `ContentError` for the first mistake.
///
/// A node is `{name, active, pos, rot, scale, sheet, components: {Type: {fields}}, children: [nodes]}`; all but the
/// name may be left out. Every component also takes `enabled`.
std::unique_ptr<Node> BuildTree(const Value& document);

/// Builds the tree and runs every component's `Check`. Returns all the mistakes, each with its file and line.
std::vector<std::string> CheckTree(const Value& document);

}  // namespace engine
