#pragma once

#include <yaml-cpp/yaml.h>

#include "engine/base/value.h"

namespace support {

inline engine::Value ToValue(const YAML::Node& node) {
    engine::Value value = node.IsMap() ? engine::Value::Map() : engine::Value::List();
    if (node.IsScalar()) value = node.Scalar();
    for (const auto& item : node) {
        if (node.IsMap()) {
            value.Set(item.first.Scalar(), ToValue(item.second));
        } else {
            value.AsList().push_back(ToValue(item));
        }
    }
    value.origin = {std::make_shared<std::string>("test.yaml"), node.Mark().line + 1};
    return value;
}

/// Plain YAML as a `Value`, with none of the baker's templates or short forms.
inline engine::Value Yaml(const std::string& text) {
    return ToValue(YAML::Load(text));
}

}  // namespace support
