/*
 * Expands the YAML files and adds them to the pack, as plain data or as node trees. The folder
 * that starts a file's name decides which: `config/` and `clips/` hold data, `scenes/` scenes, and
 * other folders templates, while `art/` and `sounds/` are passed over. Each file is baked within
 * its own `Collect`.
 */
#include "editor/yaml/documents.h"

#include "editor/yaml/expand.h"
#include "editor/yaml/node_document.h"
#include "engine/assets/value_codec.h"

namespace editor {
namespace {

using engine::AssetKind;
using engine::Value;

constexpr std::string_view kScenes = "scenes/";

std::string TextOr(const Value& file, std::string_view key, const std::string& fallback) {
    const Value* text = file.IsMap() ? file.Find(key) : nullptr;
    return text == nullptr ? fallback : text->AsText();
}

void BakeDocument(Workshop& workshop, const YamlFiles& files, const Places& places, const std::string& name) {
    const Value& file = *files.Find(name);
    // Such a file gives no asset of its own and serves only those that extend it.
    if (IsAbstract(file)) return;
    if (name.starts_with("config/") || name.starts_with("clips/")) {
        const Value data = Expand(files, name, Shape::Data);
        // `resource` is read from the file as written, because `Expand` takes that key off.
        return workshop.Add(AssetKind::Data, TextOr(file, "resource", name), engine::EncodeValue(data), file.origin);
    }
    // Without other keys, `scenes/intro/Title` gives a top node `Title` and an asset
    // `intro/Title`.
    const std::string nodeName = TextOr(file, "name", std::filesystem::path(name).filename());
    const Value top = BuildNodeDocument(Expand(files, name, Shape::Node), nodeName, places, workshop.problems, name);
    const bool isScene = name.starts_with(kScenes);
    workshop.Add(isScene ? AssetKind::Scene : AssetKind::Template,
                 TextOr(file, "resource", isScene ? name.substr(kScenes.size()) : name), engine::EncodeValue(top),
                 file.origin);
}

}  // namespace

void BakeDocuments(Workshop& workshop, const YamlFiles& files, const Places& places) {
    workshop.ForEach(files.Names(""), [&](const std::string& name) {
        if (name.starts_with("art/") || name.starts_with("sounds/")) return;
        workshop.problems.Collect([&] { BakeDocument(workshop, files, places, name); }, name);
    });
}

}  // namespace editor
