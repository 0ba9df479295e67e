// The game panel's timed gift offer.

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/services/kivo_sdk.h"
#include "core/ui/game_panel.h"
#include "core/ui/video_effect.h"

namespace core {
namespace {

// The times here are in seconds, as the countdown divides what is left by this to get minutes.
constexpr int kMinute = 60;
constexpr double kOfferLasts = kMinute;
constexpr double kPauseBetweenOffers = 2 * kMinute;
constexpr double kPauseWhileOffered = 3 * 60 * kMinute;
// Thirty days. With nothing left to win, the next look at the locked items is put off this far
// instead of being repeated on every frame.
constexpr double kPauseWithNothingLeft = 30 * 24 * 60 * kMinute;
constexpr int kRewardsInAGift = 2;

double Now() {
    return Global<Calendar>().now();
}

bool IsAnyDiscOptionLocked() {
    return !GameData::toolConfig().lockedDiyDisc.empty();
}

}  // namespace

// The two checks run in this order so that an offer made in this frame gets its countdown text in
// the same frame.
void gamePanel::OnFrame() {
    if (!GiftPackObj->GetNode().IsActive() && Now() >= GameData::GiftShowTime()) OfferGift();
    if (GiftPackObj->GetNode().IsActive()) CountDownGift();
}

void gamePanel::OfferGift() {
    const bool anythingLeft = IsAnyDiscOptionLocked() || !colorDisc->LockedColors.empty();
    GameData::GiftShowTime() = Now() + (anythingLeft ? kPauseWhileOffered : kPauseWithNothingLeft);
    if (!anythingLeft) return;
    // The end time has to be set before the node is shown, or the countdown that follows would
    // measure against the previous offer and withdraw this one at once.
    GameData::GiftEndTime() = Now() + kOfferLasts;
    GiftPackObj->GetNode().SetActive(true);
}

void gamePanel::CountDownGift() {
    const double Giftendtime = GameData::GiftEndTime() - Now();
    if (Giftendtime <= 0) return WithdrawGift();
    const int seconds = static_cast<int>(Giftendtime);
    // The fixed 0 before the minutes holds because an offer lasts one minute at most: 59.4 seconds
    // left are cut to 59 and read "00:59".
    GiftPackTimeText->SetText(fmt::format("0{}:{:02}", seconds / kMinute, seconds % kMinute));
}

void gamePanel::WithdrawGift() {
    GiftPackObj->GetNode().SetActive(false);
    // Replaces the three hours set by `OfferGift`, so the next offer is due two minutes after this
    // one ends, whether it ran out or was taken.
    GameData::GiftShowTime() = Now() + kPauseBetweenOffers;
}

void gamePanel::ClickGiftPackObj() {
    KivoSDK::PlayVideoAds({this, [this](bool isSuccess) { GiftVideoCallBack(isSuccess); }}, "");
}

// A watched video pays out even if the offer ran out while it played. A failed one changes
// nothing, so the countdown goes on.
void gamePanel::GiftVideoCallBack(bool isSuccess) {
    if (!isSuccess) return;
    WithdrawGift();
    Rewards rewards;
    std::size_t colorsWon = 0;
    for (int pass = 0; pass < kRewardsInAGift; ++pass) {
        // Asked anew in each pass, since the first pass may have taken the last item of one kind.
        if (PickFirstKind(!colorDisc->LockedColors.empty(), IsAnyDiscOptionLocked())) {
            // The counter moves on with colours only. Each colour needs its own template because
            // `WinColor` repaints it in place: with a shared one, both swatches would show the
            // second colour.
            WinColor(rewards, *colorDisc, ColorTexture.at(colorsWon++));
        } else {
            WinDiscOption(rewards);
        }
    }
    ActionTool::UIAction().UI_ShowGiftRewardUI(rewards);
    ShowVideoEffect();
}

}  // namespace core
