/*
 * Turns the state of the game into one prompt: a name for what it waits for and the move that
 * answers it. `Read` tries the possible prompts in order of precedence and takes the first that
 * applies; an empty name means that nothing is awaited. Between reads the reader keeps the tool's
 * tactic, the plate picked on its disc and whether a video was skipped.
 */
#include "autoplay/prompt.h"

#include "core/flow/level_manager.h"
#include "core/story/plot_script.h"
#include "core/tools/color_disc.h"
#include "core/tools/headwear.h"
#include "host/services/local_ad_network.h"

namespace autoplay {
namespace {

using namespace core;

/// How long the player tries for a video before declining.
constexpr float kPatienceSeconds = 2;

std::optional<Prompt> ReadHeadwear(const Refs<Headwear>& items) {
    for (const Ref<Headwear>& item : items) {
        Node& node = item->GetNode();
        if (item->state() == HeadWearState::remove) return Prompt{"take off " + node.Name(), Hold(node)};
        if (item->state() != HeadWearState::puton) continue;
        if (!item->Control) return Prompt{"put back " + node.Name(), Carry(node, item->tarPos)};
        // `controlTarPos` is relative to the control's parent, so it is turned into a world
        // position before the control is carried there.
        const Vec2 slot = item->ControlTrans->Parent()->ToWorld().Point(item->controlTarPos);
        return Prompt{"put back " + item->ControlTrans->Name(), Carry(node, item->ControlTrans, slot)};
    }
    return std::nullopt;
}

std::optional<Prompt> ReadStory() {
    const Refs<PlotScript>& tracks = LevelManager::instance->plotScript;
    if (tracks.empty() || !tracks[0]->IsWaitingForTap()) return std::nullopt;
    return Prompt{"story", Tap()};
}

}  // namespace

Ref<RoleItem> TrayHolder() {
    const Ref<LevelManager> level = LevelManager::instance;
    if (!level) return nullptr;
    return level->toolList ? Ref<RoleItem>(level->toolList) : level->roleItem;
}

Prompt PromptReader::Read(float secondsTried) {
    if (auto accept = TapButton("Accept")) return {kPrivacyPrompt, *accept};
    // Has to come before the dialogs: an open video can have a Close button too, and `ReadDialog`
    // would take it for a panel's.
    if (auto video = ReadVideo()) return *video;
    if (auto dialog = ReadDialog(secondsTried)) return *dialog;
    const Ref<RoleItem> holder = TrayHolder();
    if (!holder) return {};
    if (auto next = TapButton("Next")) return {"end panel", *next};
    if (auto story = ReadStory()) return *story;
    if (auto headwear = ReadHeadwear(holder->headwears)) return *headwear;
    if (auto garment = ReadHeadwear(holder->clothings)) return *garment;
    return ReadTool().value_or(Prompt{});
}

std::optional<Prompt> PromptReader::ReadVideo() {
    const auto* network = dynamic_cast<const host::LocalAdNetwork*>(sdk::AdNetwork::instance.Get());
    if (network == nullptr || !network->video->IsOpen()) return std::nullopt;
    skippedVideo_ = ads_ == Ads::skip;
    return Prompt{kVideoPrompt, skippedVideo_ ? TapButton("Close").value_or(Rest()) : Rest()};
}

// Every panel and card has a button named Close, and one named Watch if it offers a video.
std::optional<Prompt> PromptReader::ReadDialog(float secondsTried) {
    const std::optional<Intent> close = TapButton("Close");
    if (!close) {
        skippedVideo_ = false;
        return std::nullopt;
    }
    const std::optional<Intent> watch = TapButton("Watch");
    // Taps Watch until 2 seconds have been tried, then Close; after a skipped video it closes at
    // once. The button's path serves as the name, which tells panels apart.
    return Prompt{close->grab->Path(), watch && !skippedVideo_ && secondsTried < kPatienceSeconds ? *watch : *close};
}

std::optional<Prompt> PromptReader::ReadDisc(const ToolBase& tool) {
    const Ref<ColorDisc> disc = tool.StyleDisc();
    if (!disc || !disc->IsWaiting()) return std::nullopt;
    // The pick is kept until the tool changes, so the finger stays on one plate. Unless videos are
    // watched, locked plates are drawn again, so at least one has to be unlocked.
    while (!option_) {
        const ColorDiscItem& item = *disc->items[random_.Index(disc->items.size())];
        if (!item.Locked || ads_ == Ads::watch) option_ = item.GetNode();
    }
    return Prompt{tool.GetNode().Name() + " disc", Tap(option_)};
}

std::optional<Prompt> PromptReader::ReadTool() {
    const Ref<ToolBase> tool = TrayHolder()->usedTool();
    if (!tool || tool->State() == ToolState::Used) return std::nullopt;
    // Stores the current tool and compares it with the last one, so a tactic is made once per
    // change of tool and not on every read.
    if (std::exchange(tool_, tool) != tool) {
        tactic_ = TacticFor::Make(*tool, random_);
        option_ = nullptr;
    }
    if (auto disc = ReadDisc(*tool)) return disc;
    return Prompt{tool->GetNode().Name(), tactic_()};
}

}  // namespace autoplay
