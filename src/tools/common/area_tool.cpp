/*
 * Gives each frame's work to a single area. Working picks the first open one in reach, Step adds
 * to its progress, and the bar shows the sum over all areas. Derived tools change the details
 * through the virtual methods but keep this loop. SetAreas has to come first with at least one
 * node, since several methods take entry 0 with at(), which throws on an empty list.
 */
#include "tools/common/area_tool.h"

#include <fmt/core.h>
#include "core/events/action_tool.h"
#include "core/flow/level_manager.h"
#include "core/tools/color_disc.h"
#include "engine/scene/reader.h"

namespace tools {
namespace {

constexpr float kWorkingViewSize = 8;

}  // namespace

const Dirt_Face* AreaTool::FirstOpenArea() const {
    const auto open = std::ranges::find_if(areas, [this](const Dirt_Face& area) { return IsOpen(area); });
    // The pointer leads into `areas`, so it is good only until SetAreas fills the list again.
    return open == areas.end() ? nullptr : &*open;
}

void AreaTool::StateOnUsing() {
    AnimatedTool::StateOnUsing();
    isCanDrag = true;
}

void AreaTool::SetAreas(const Refs<Node>& nodes, Dirt_Face::Frame frame) {
    areas.clear();
    for (const Ref<Node>& node : nodes) areas.emplace_back(*node, frame);
    HideFrames();
    triggerTrans = GetNode();
}

void AreaTool::TriggerAtFirstAreaIfEasy() {
    if (EasyMode) triggerTrans = areas.at(0).Dirt;
}

void AreaTool::HideFrames() const {
    for (const Dirt_Face& area : areas) area.HideFrame();
}

void AreaTool::PointAtFirstArea() {
    PointNewHint(areas.at(0).Position());
    areas.at(0).DrawFrame();
}

void AreaTool::LeadToOpenAreas() {
    for (const Dirt_Face& area : areas) {
        if (!IsOpen(area)) continue;
        // Easy mode stops at the first open area, as the tool can glide to only one; otherwise the
        // loop goes on and draws the frame of each open area.
        if (EasyMode) return Start(MoveToTargetPoint(area.Position()));
        MoveHint(area.Position());
        area.DrawFrame();
    }
}

bool AreaTool::IsInReach(const Dirt_Face& area) const {
    // Both limits are exclusive. With distance 1 and height 0.3, an area 0.5 away but 0.4 higher
    // is refused; the default infinite height leaves the distance alone to decide.
    return IsWithin(*area.Dirt, rules.distance) && std::abs(area.Position().y - Position().y) < rules.height;
}

bool AreaTool::Working() {
    for (const Dirt_Face& area : areas) {
        if (!IsOpen(area)) continue;
        if (!IsInReach(area)) {
            // Passing over an area switches the work off by default. An area in reach later in the
            // list switches it on again in the same frame, so the last call counts.
            PassOver(area);
            continue;
        }
        SetWorking(true);
        RequestCloseUp(kWorkingViewSize, area.Position());
        if (Step(area)) {
            Complete(area);
            SetWorking(false);
            RequestDefaultView();
        }
        ReportProgress();
        // Stopping here keeps overlapping areas from being filled at the same time.
        return true;
    }
    return false;
}

bool AreaTool::WorkInEitherMode() {
    if (EasyMode && !RunToolAniWhileHeld()) return false;
    // The frame that finishes the last area still gives false, because Working did something; the
    // next call that gets this far gives true.
    return !Working() && FirstOpenArea() == nullptr;
}

bool AreaTool::Step(const Dirt_Face& area) {
    return area.dirtScript->AddProgress(rules.addEffect, rules.gradient);
}

void AreaTool::ReportProgress() const {
    float done = 0;
    float needed = 0;
    for (const Dirt_Face& area : areas) {
        done += area.dirtScript->CompletionProgress;
        needed += area.dirtScript->proTime;
    }
    // Two areas that need 2 each, one full and one half done, give 3 out of 4.
    ActionTool::UIAction().UI_AddBar(done, needed, BarSegments());
}

Routine AreaTool::DelayEndWork() {
    isCanDrag = false;
    co_await FinishAfter(kEndSeconds);
}

void AreaTool::BeginOpening() {
    isEnable = true;
    ToolAni->SetTrigger("Enable");
}

void AreaTool::HoldBoxOrOpen() {
    if (isToolEnable) {
        HoldWithHand(Hand::Left, leftHandDot, "leftwork");
    } else {
        BeginOpening();
    }
}

void AreaTool::PaceOpening() {
    if (State() == ToolState::Moving && isEnable) RunToolAniWhileHeld();
}

Ref<RoleSpritePath> AreaTool::PartsToCheck() const {
    const Ref<RoleItem> customer = GetNode().GetInParents<RoleItem>();
    return customer ? customer->spritePath : nullptr;
}

void AreaTool::CheckAreas(ContentCheck& check, const Refs<Node>& nodes, std::string_view list, std::size_t count) {
    check.Require(nodes.size() >= count, fmt::format("the customer's {} needs at least {} entries", list, count));
    for (const Ref<Node>& node : nodes) {
        check.Require(static_cast<bool>(node->Get<Eyebrow>()),
                      fmt::format("{} in {} has no Eyebrow", node->Name(), list));
    }
}

void AreaTool::CheckStyles(ContentCheck& check, const ColorDisc& disc, std::size_t styles, std::string_view list) {
    for (const Ref<ColorDiscItem>& option : disc.items) {
        // Ids count from 0: with 5 styles, 4 passes and 5 fails. The sign is tested first, and
        // cmp_less compares signed with unsigned without converting a negative id into a huge one.
        check.Require(option->ColorId >= 0 && std::cmp_less(option->ColorId, styles),
                      fmt::format("the disc offers style {}, but {} has only {}", option->ColorId, list, styles));
    }
}

}  // namespace tools
