#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "editor/support/workshop.h"
#include "engine/base/value.h"

namespace editor {

/// Every YAML file of the content as it was written, with each `!include` replaced by what it names. Files are named
/// by their paths without the ending.
class YamlFiles {
public:
    /// A file that can't be read becomes one of the workshop's problems, and is left out.
    explicit YamlFiles(Workshop& workshop);

    /// The file, or null.
    const engine::Value* Find(const std::string& name) const;

    /// The names that start with `prefix`, without the files that are only pieces of others.
    std::vector<std::string> Names(std::string_view prefix) const;

private:
    std::map<std::string, engine::Value> files_;
    std::set<std::string> pieces_;
};

}  // namespace editor
