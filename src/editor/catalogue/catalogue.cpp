#include "editor/catalogue/catalogue.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/data/stored_tool_config.h"
#include "editor/catalogue/tool_import.h"
#include "engine/assets/value_codec.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/schema.h"

namespace editor {
namespace {

using core::ToolConfig;
using engine::Schema;
using engine::Value;

/// What is said of a tool beyond its row in the workbook.
struct ToolSettings {
    static void Describe(Schema<ToolSettings>& schema) {
        schema.Required("ID", &ToolSettings::ID);
        schema.Optional("Locked", &ToolSettings::Locked);
        schema.Required("toolSprite", &ToolSettings::toolSprite);
    }

    Value ID;
    bool Locked = false;
    std::shared_ptr<engine::Sprite> toolSprite;
};

/// config/ToolConfig.yaml.
struct Settings {
    static void Describe(Schema<Settings>& schema) {
        schema.Optional("toolInfos", &Settings::toolInfos);
        schema.Optional("roleItems", &Settings::roleItems);
    }

    std::vector<ToolSettings> toolInfos;
    std::vector<engine::Prefab> roleItems;
};

void Apply(const ToolSettings& settings, ToolConfig& config) {
    const int id = settings.ID.AsInt();
    const auto info = std::ranges::find(config.toolInfos, id, &core::ToolInfo::ID);
    if (info == config.toolInfos.end()) settings.ID.Fail(fmt::format("the workbook has no tool {}", id));
    if (info->toolSprite) settings.ID.Fail(fmt::format("tool {} is listed twice", id));
    info->Locked = settings.Locked;
    info->toolSprite = settings.toolSprite;
}

}  // namespace

void CompleteCatalogue(Workshop& workshop) {
    const auto entry = workshop.entries.find({engine::AssetKind::Data, std::string(ToolConfig::kResource)});
    if (entry == workshop.entries.end()) return;
    const auto settings = engine::ReadData<Settings>(ToolConfig::kResource);

    ToolConfig config;
    config.toolInfos = ReadExcel_ToolConfig(workshop.content, workshop.problems);
    for (const ToolSettings& tool : settings.toolInfos) workshop.problems.Collect([&] { Apply(tool, config); });
    config.LoadLockedLists();
    entry->second = engine::EncodeValue(core::StoreToolConfig(config));
}

}  // namespace editor
