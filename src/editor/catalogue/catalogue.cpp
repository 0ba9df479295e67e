/*
 * Joins the hand-written tool settings with the workbook's rows and with what the customers'
 * templates hold, and stores the result over the settings' own entry. CompleteCatalogue drives it:
 * it checks the list of customers, fills a ToolConfig step by step and encodes it. The reads go
 * through the global Assets, so a world with the new pack must be running. Mistakes are gathered
 * in the workshop's problems.
 */
#include "editor/catalogue/catalogue.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/data/stored_tool_config.h"
#include "editor/catalogue/customer_survey.h"
#include "editor/catalogue/tool_import.h"
#include "engine/assets/value_codec.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/schema.h"

namespace editor {
namespace {

using core::ToolConfig;
using engine::AssetKind;
using engine::Prefab;
using engine::Schema;
using engine::Value;

constexpr int kFirstNamedTool = 10;  // Lower ids are clothing slots, which the panel never looks up.

/// What is said of a tool beyond its row in the workbook.
struct ToolSettings {
    static void Describe(Schema<ToolSettings>& schema) {
        schema.Required("ID", &ToolSettings::ID);
        schema.Optional("Locked", &ToolSettings::Locked);
        schema.Required("toolSprite", &ToolSettings::toolSprite);
    }

    // Kept as a Value, not a number, so that Apply can fail at the place where the id was written.
    Value ID;
    bool Locked = false;
    std::shared_ptr<engine::Sprite> toolSprite;
};

/// config/ToolConfig.yaml.
struct Settings {
    static void Describe(Schema<Settings>& schema) {
        // Both lists may be left out. Without 'roleItems', each template that has a RoleItem is
        // reported by CheckCustomerList.
        schema.Optional("toolInfos", &Settings::toolInfos);
        schema.Optional("roleItems", &Settings::roleItems);
    }

    std::vector<ToolSettings> toolInfos;
    std::vector<Prefab> roleItems;
};

void Apply(const ToolSettings& settings, ToolConfig& config) {
    const int id = settings.ID.AsInt();
    const auto info = std::ranges::find(config.toolInfos, id, &core::ToolInfo::ID);
    if (info == config.toolInfos.end()) settings.ID.Fail(fmt::format("the workbook has no tool {}", id));
    // ReadRow sets no picture, so one that is already there came from an earlier entry for the
    // same id.
    if (info->toolSprite) settings.ID.Fail(fmt::format("tool {} is listed twice", id));
    info->Locked = settings.Locked;
    if (settings.toolSprite) info->toolSprite = {settings.toolSprite->name};
}

/// The locks of a customer who was left off the list would silently stand open.
void CheckCustomerList(const std::vector<Prefab>& listed, const engine::Origin& list, Problems& problems) {
    const engine::Assets& assets = engine::Global<engine::Assets>();
    for (const std::string& name : assets.GetPack()->Names(AssetKind::Template)) {
        // Looks for the component's key in the stored value, without building the template.
        const bool isCustomer =
            assets.ReadValue(AssetKind::Template, name).At("components").Find("RoleItem") != nullptr;
        // A customer counted 0 or 2 times is reported, and so is another template counted once.
        if (isCustomer == (std::ranges::count(listed, Prefab(name)) == 1)) continue;
        const char* rule = isCustomer ? "must be listed once under 'roleItems'" : "has no RoleItem on its top node";
        problems.Add(fmt::format("{}'{}' {}", list.Prefix(), name, rule));
    }
}

void CheckToolsAreKnown(const ToolConfig& config, const engine::Origin& list, Problems& problems) {
    for (const core::CustomerSummary& customer : config.roleItems) {
        for (const core::ToolSummary& tool : customer.tools) {
            // Tool 9 is passed over, while tool 10 must have a row in the workbook.
            if (tool.ToolId < kFirstNamedTool || config.GetInfos(tool.ToolId) != nullptr) continue;
            problems.Add(fmt::format("{}the workbook has no tool {}, which {} is", list.Prefix(), tool.ToolId,
                                     tool.Prefab.Name()));
        }
    }
}

}  // namespace

void CompleteCatalogue(Workshop& workshop) {
    const auto entry = workshop.entries.find({AssetKind::Data, std::string(ToolConfig::kResource)});
    // Content without a tool configuration is allowed and leaves the entries as they are.
    if (entry == workshop.entries.end()) return;
    const auto settings = engine::ReadData<Settings>(ToolConfig::kResource);
    const engine::Origin origin = engine::DecodeValue(entry->second).origin;
    CheckCustomerList(settings.roleItems, origin, workshop.problems);
    // SummariseCustomer dereferences the RoleItem of each listed customer, so a list that failed
    // the check must not get that far.
    if (workshop.problems.Any()) return;

    ToolConfig config;
    config.toolInfos = ReadExcel_ToolConfig(workshop.content, workshop.problems);
    // Each entry has its own Collect, so one mistake doesn't hide those in later entries.
    for (const ToolSettings& tool : settings.toolInfos) workshop.problems.Collect([&] { Apply(tool, config); });
    for (const Prefab& customer : settings.roleItems) config.roleItems.push_back(SummariseCustomer(customer));
    CheckToolsAreKnown(config, origin, workshop.problems);
    LoadAllDiyDisc(settings.roleItems, config);
    // Comes once the tools, customers and swatches are all filled in.
    config.LoadLockedLists();
    // Changes the workshop's entry in place, so the pack has to be encoded after this.
    entry->second = engine::EncodeValue(core::StoreToolConfig(config));
}

}  // namespace editor
