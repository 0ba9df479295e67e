/*
 * Keeps one table of texts for the current language and the list of nodes that show them. `Load`
 * fills the table from a text asset named after the language, one "key = value" to a line, and
 * `Get` reads from it. An `XLocalize` fetches its text or picture through the `Get` that also
 * registers its node, so `SetLanguage` can reload the table and then have each of those nodes
 * fetch again. Until a table has been loaded, keys are returned as they are.
 */
#include "core/ui/localization.h"

#include <sstream>
#include <unordered_map>

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace core {
namespace {

constexpr std::string_view kSeparator = " = ";
constexpr std::string_view kEscapedLineBreak = "\\n";

struct Table {
    std::string filePath = "Localization/";
    std::unordered_map<std::string, std::string> dictionary;
    // True only after a whole table has been read. A failed load leaves it false, so the next
    // `Load` tries again.
    bool localizationLoaded = false;
    std::string currentLanguage = "Example";
    Refs<Node> localizeGameObjects;
};

// Splits at the first separator, so "a = b = c" gives the key "a" and the value "b = c". Lines
// without a separator are skipped.
void AddLine(Table& table, const std::string& line) {
    const std::size_t separator = line.find(kSeparator);
    if (separator == std::string::npos) return;
    const std::string key = line.substr(0, separator);
    std::string value = line.substr(separator + kSeparator.size());
    // The search may resume at the same position: what stands there now is a real line break,
    // which cannot match the two characters sought.
    for (std::size_t at = 0; (at = value.find(kEscapedLineBreak, at)) != std::string::npos;) {
        value.replace(at, kEscapedLineBreak.size(), "\n");
    }
    // The first of two equal keys wins, as `emplace` leaves an existing entry alone.
    if (!table.dictionary.emplace(key, std::move(value)).second) {
        LogWarning("[Localization] Identical keys (" + key + ") found while loading localization");
    }
}

}  // namespace

const std::string& XLocalization::language() {
    return Global<Table>().currentLanguage;
}

void XLocalization::SetLanguage(std::string language) {
    auto& table = Global<Table>();
    table.currentLanguage = std::move(language);
    // Without this, `Load` would return early and keep the old language's table.
    table.localizationLoaded = false;
    Load();
    // Walks a copy, because `LoadKey` registers its node again and so changes the list during the
    // loop.
    for (const auto& node : std::vector(table.localizeGameObjects)) {
        if (const auto localize = node ? node->Get<XLocalize>() : nullptr) localize->LoadKey();
    }
}

void XLocalization::Load() {
    auto& table = Global<Table>();
    if (table.localizationLoaded) return;
    // Has to come before reading, since `AddLine` would keep the old language's text for every key
    // that both have. Entries made with `Set` go as well.
    table.dictionary.clear();
    const std::string path = table.filePath + table.currentLanguage;
    const Pack& pack = *Global<Assets>().GetPack();
    if (!pack.Has(AssetKind::Text, path)) {
        return LogWarning("[Localization] Localization not found: " + path);
    }
    std::istringstream lines(pack.Read(AssetKind::Text, path));
    for (std::string line; std::getline(lines, line);) AddLine(table, line);
    table.localizationLoaded = true;
}

std::string XLocalization::Get(const std::string& key) {
    const auto& table = Global<Table>();
    if (!table.localizationLoaded) {
        LogWarning("[Localization] Localization hasn't been loaded yet.");
        return key;
    }
    const auto found = table.dictionary.find(key);
    return found == table.dictionary.end() ? key : found->second;
}

std::string XLocalization::Get(Node& node, const std::string& key) {
    // The node is registered even when no table is loaded yet, so that a later `SetLanguage` can
    // replace the bare key it shows until then.
    auto& table = Global<Table>();
    // Dead entries go too: every level brings new nodes.
    std::erase_if(table.localizeGameObjects, [&node](const auto& known) { return !known || known.Get() == &node; });
    table.localizeGameObjects.emplace_back(node);
    // Before loading, only the warning of the plain `Get` is given, as every key would seem to be
    // missing.
    if (table.localizationLoaded && !table.dictionary.contains(key)) {
        LogWarning("[Localization] Could not find the key " + key);
    }
    return Get(key);
}

void XLocalization::Set(const std::string& key, std::string value) {
    // Loading first matters: a first `Load` after this would clear the entry again. It lasts until
    // the language changes.
    Load();
    Global<Table>().dictionary[key] = std::move(value);
}

void XLocalize::Describe(Schema<XLocalize>& schema) {
    schema.Required("Key", &XLocalize::Key);
}

// Handles one component only, in the order text, image, raw image. A picture that the pack lacks
// is cleared, so none from the previous language stays on show.
void XLocalize::LoadKey() {
    Node& node = GetNode();
    auto& assets = Global<Assets>();
    if (const auto text = node.Get<Text>()) {
        text->SetText(XLocalization::Get(node, Key));
    } else if (const auto image = node.Get<Image>()) {
        const std::string name = "Localization/sprite/" + XLocalization::Get(node, Key);
        const bool exists = assets.GetPack()->Has(AssetKind::Sprite, name);
        image->sprite = exists ? assets.Load<Sprite>(name) : nullptr;
    } else if (const auto raw = node.Get<RawImage>()) {
        // The path is joined from two entries of the table: the shared "FilePath" and the node's
        // own key.
        const std::string name = XLocalization::Get(node, "FilePath") + XLocalization::Get(node, Key);
        const bool exists = assets.GetPack()->Has(AssetKind::Picture, name);
        raw->texture = exists ? assets.Load<Texture>(name) : nullptr;
    }
}

}  // namespace core
