/*
 * Runs a whole bake: art, documents, sounds, texts and fonts each add entries to one Workshop,
 * which also gathers the problems. A clean result is then rehearsed, which can add problems and
 * rewrite the catalogue entry. Only after that is the pack encoded, and only if no problem was
 * found.
 */
#include "editor/bake.h"

#include "editor/art/art.h"
#include "editor/rehearsal.h"
#include "editor/sound/sounds.h"
#include "editor/support/workshop.h"
#include "editor/yaml/documents.h"
#include "engine/base/files.h"

namespace editor {
namespace {

using engine::AssetKind;

void AddFont(Workshop& workshop, const std::string& name, const std::filesystem::path& file) {
    // An unreadable font becomes a problem instead of an exception, so the bake goes on and can
    // report more.
    if (auto bytes = engine::ReadFile(file)) return workshop.Add(AssetKind::Font, name, std::move(*bytes), {});
    workshop.problems.Add(file.string() + ": the font can't be read");
}

void AddTexts(Workshop& workshop) {
    const auto add = [&](const std::string& name, const std::string& file) {
        workshop.Add(AssetKind::Text, name, workshop.content.Read(file), workshop.content.OriginOf(file));
    };
    workshop.ForEach(workshop.content.Files("text/", ".txt"),
                     [&](const std::string& file) { add("Localization/" + StemOf(file), file); });
    workshop.ForEach(workshop.content.Files("config/"), [&](const std::string& file) {
        // YAML files and workbooks aren't packed as plain text; the tool workbook is read by
        // ReadExcel_ToolConfig.
        if (!file.ends_with(".yaml") && !file.ends_with(".xlsx") && !file.ends_with(".xls"))
            add("Configs/" + StemOf(file), file);
    });
}

void Export(const engine::PackEntries& entries, const std::filesystem::path& folder) {
    for (const auto& [key, bytes] : entries) {
        const auto& [kind, name] = key;
        if (kind == AssetKind::Picture) engine::ReplaceFile(folder / "art" / (name + ".png"), bytes);
        if (kind == AssetKind::Sound) {
            // Ogg data starts with "OggS"; any other sound is named as a WAV.
            engine::ReplaceFile(folder / "sounds" / (name + (bytes.starts_with("OggS") ? ".ogg" : ".wav")), bytes);
        }
    }
}

}  // namespace

BakeOptions BakeOptions::ForThisSystem() {
    // The content, pack, cache and export paths stay empty here, for the caller to set.
    return {.mainFont = LUMORA_MAIN_FONT, .fallbackFont = LUMORA_FALLBACK_FONT, .soundBank = LUMORA_SOUND_BANK};
}

BakeReport Bake(const BakeOptions& options) {
    Workshop workshop(options.content, options.cache);
    const YamlFiles yaml(workshop);
    BakeDocuments(workshop, yaml, BakeArt(workshop, yaml));
    BakeSounds(workshop, yaml, options.soundBank);
    AddTexts(workshop);
    AddFont(workshop, "main", options.mainFont);
    AddFont(workshop, "fallback", options.fallbackFont);
    // What failed above is missing from the pack, and would be reported again wherever it is used.
    if (!workshop.problems.Any()) Rehearse(workshop);
    // Stands before the check for problems, so a failed bake still exports the pictures and sounds
    // it has.
    if (!options.exportFolder.empty()) Export(workshop.entries, options.exportFolder);

    if (!workshop.problems.Any()) {
        const std::string pack = engine::Pack::Encode(workshop.entries);
        // An unchanged pack isn't rewritten; one that can't be read counts as different.
        if (engine::ReadFile(options.pack) != pack) engine::ReplaceFile(options.pack, pack);
    }
    return {workshop.problems.Lines(), workshop.entries.size(), workshop.cache.Misses()};
}

}  // namespace editor
