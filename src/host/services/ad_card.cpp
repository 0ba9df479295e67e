/*
 * Shows an advert card and tells the caller, once it closes, whether it was watched to the end.
 * Open stores the callback and starts the countdown if there is one. The button and the end of the
 * countdown both lead to Close, which answers according to isWatched_.
 */
#include "host/services/ad_card.h"

#include "engine/scene/schema.h"

namespace host {

using namespace engine;

namespace {

constexpr float kSecondsOfThanks = 1;

}  // namespace

void AdCard::Describe(Schema<AdCard>& schema) {
    schema.Required("closeButton", &AdCard::closeButton);
    schema.Optional("seconds", &AdCard::seconds);
    schema.Optional("countdown", &AdCard::countdown);
    schema.Optional("bar", &AdCard::bar);
    schema.Optional("earned", &AdCard::earned);
}

void AdCard::Check(ContentCheck& check) const {
    // Without seconds the countdown never runs, so neither part is touched.
    check.Require(seconds <= 0 || (countdown && bar), "a card with seconds needs a countdown and a bar");
}

void AdCard::OnCreate() {
    closeButton->onClick.Add({this, [this] { Close(); }});
}

void AdCard::Open(Callback<sdk::ShowOutcome> closed) {
    closed_ = std::move(closed);
    // A card without seconds counts as watched from the start, so closing it is always a
    // completion.
    isWatched_ = seconds <= 0;
    SetAllActive(earned, false);
    GetNode().SetActive(true);
    if (!isWatched_) Start(CountDown());
}

Routine AdCard::CountDown() {
    float left = seconds;
    while (left > 0) {
        // Both say what is left to watch, so that the bar runs out as the last second does.
        countdown->SetText(std::to_string(std::lround(std::ceil(left))));
        // With 2.1 of 3 seconds left, the text says 3 and the bar stands at 0.7.
        bar->fillAmount = left / seconds;
        co_await NextFrame();
        left -= DeltaTime();
    }
    // Set before the thanks, so that closing the card during them still counts as completed.
    isWatched_ = true;
    countdown->SetText("");
    bar->fillAmount = 0;
    SetAllActive(earned, true);
    co_await Seconds(kSecondsOfThanks);
    Close();
}

void AdCard::Close() {
    GetNode().SetActive(false);
    closed_(isWatched_ ? sdk::ShowOutcome::Completed : sdk::ShowOutcome::Skipped);
}

}  // namespace host
