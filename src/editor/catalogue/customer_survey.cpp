/*
 * Reads from the customers' templates what the tool catalogue needs: a summary of each tool, and
 * one record for each option of the style discs. Both public functions go through a customer's
 * tools by way of ToolsOf. They dereference the RoleItem on the template's top node, so the caller
 * must have checked that it is there.
 */
#include "editor/catalogue/customer_survey.h"

#include "core/flow/role_item.h"
#include "core/tools/clothing.h"
#include "core/tools/color_disc.h"
#include "engine/graphics/sprite_renderer.h"

namespace editor {
namespace {

using core::RoleItem;
using core::ToolBase;
using engine::Ref;
using engine::SpriteRenderer;

// Goes tray by tray and keeps their order; a tool that lies in two trays comes twice.
engine::Refs<ToolBase> ToolsOf(const RoleItem& role) {
    engine::Refs<ToolBase> tools;
    for (const core::ToolGroup& tray : role.toolGroups) tools.insert(tools.end(), tray.tools.begin(), tray.tools.end());
    return tools;
}

core::CataloguePicture PictureOf(Ref<SpriteRenderer> renderer) {
    // A missing renderer or one without a sprite gives an empty name.
    return {renderer && renderer->GetSprite() ? renderer->GetSprite()->name : ""};
}

void CollectSwatches(const RoleItem& role, const ToolBase& tool, core::ToolConfig& config) {
    for (const Ref<core::ColorDiscItem>& item : tool.StyleDisc()->items) {
        // Kept on the option, as in play, so that a disc shared by two tools has one set of keys.
        if (item->discId.empty()) item->discId = core::DiyDiscId(role.Name, tool.ToolId, item->ColorId);
        // If tools 12 and 15 share a disc, its options get their keys from tool 12. At tool 15 the
        // keys are already set and recorded, so no second record is added.
        if (config.GetDiyDiscIsHaveById(item->discId)) continue;
        config.allDiyDisc.push_back({item->discId, item->Locked, PictureOf(item->GetNode().Get<SpriteRenderer>())});
    }
}

}  // namespace

core::CustomerSummary SummariseCustomer(const engine::Prefab& customer) {
    core::CustomerSummary summary{.name = customer.Original().Name()};
    for (const Ref<ToolBase>& tool : ToolsOf(*customer.Original().Get<RoleItem>())) {
        const Ref<core::Clothing> clothing = tool->GetNode().Get<core::Clothing>();
        summary.tools.push_back({.ToolId = tool->ToolId,
                                 .Prefab = customer.Part(tool->GetNode()),
                                 .ClothingLocked = clothing && clothing->ClothingLocked,
                                 .downSprite = clothing ? PictureOf(clothing->downSprite) : core::CataloguePicture()});
    }
    return summary;
}

void LoadAllDiyDisc(const std::vector<engine::Prefab>& customers, core::ToolConfig& config) {
    config.allDiyDisc.clear();
    for (const engine::Prefab& customer : customers) {
        const RoleItem& role = *customer.Original().Get<RoleItem>();
        for (const Ref<ToolBase>& tool : ToolsOf(role)) {
            // CollectSwatches dereferences the disc, so tools without one are left out here.
            if (tool->StyleDisc()) CollectSwatches(role, *tool, config);
        }
    }
}

}  // namespace editor
