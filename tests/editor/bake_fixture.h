#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>

#include "editor/bake.h"
#include "engine/assets/pack.h"
#include "engine/assets/value_codec.h"
#include "engine/base/files.h"
#include "support/temp_folder.h"

namespace editor {

/// Sources by their paths in the content folder.
using Files = std::map<std::string, std::string>;

/// A content folder of its own, and the means to bake it and read the result.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        options.content = folder.Path() / "content";
        options.cache = folder.Path() / "cache";
        options.pack = folder.Path() / "lumora.pack";
        options.fallbackFont = options.mainFont;  // A fiftieth of the size.
    }

    void Write(const Files& files) const {
        for (const auto& [name, text] : files) engine::ReplaceFile(options.content / name, text);
    }

    BakeReport BakeWith(const Files& files) {
        Write(files);
        return Bake(options);
    }

    /// The problems of a bake of these files and no others.
    std::vector<std::string> ProblemsOf(const Files& files) {
        std::filesystem::remove_all(options.content);
        return BakeWith(files).problems;
    }

    std::string Read(engine::AssetKind kind, const std::string& name) const {
        return engine::Pack::Open(options.pack)->Read(kind, name);
    }

    engine::Value ReadValue(engine::AssetKind kind, const std::string& name) const {
        return engine::DecodeValue(Read(kind, name));
    }

    support::TempFolder folder;
    BakeOptions options = BakeOptions::ForThisSystem();
};

/// A value on one line, as YAML would have it.
inline std::string Show(const engine::Value& value) {
    if (value.IsNull()) return "~";
    if (value.IsScalar()) return value.AsText();
    std::string text;
    const auto add = [&](const std::string& piece) { text += (text.empty() ? "" : ", ") + piece; };
    if (value.IsList()) {
        for (const engine::Value& item : value.AsList()) add(Show(item));
        return "[" + text + "]";
    }
    for (const auto& [key, item] : value.AsMap()) add(key + ": " + Show(item));
    return "{" + text + "}";
}

inline std::string Svg(const std::string& body, const std::string& attributes = "") {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10' " + attributes + ">\n" + body + "</svg>";
}

/// Content with a workbook of the tools 4001, 1008 and 30066, the sprite `s/a`, and these settings.
inline Files WithCatalogue(const std::string& settings) {
    return {{"config/ToolConfig2.xls", engine::ReadFile(LUMORA_TEST_DATA "/legacy.xls").value()},
            {"config/ToolConfig.yaml", "resource: Config/ToolConfig\n" + settings},
            {"art/s/a.svg", Svg("<g id='a' data-sprite=''><rect width='4' height='4'/></g>")}};
}

}  // namespace editor
