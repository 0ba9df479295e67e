#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/ads/ad_network.h"

namespace host {

/// An advert over the whole screen. One with a countdown closes by itself, and counts as skipped if closed before.
class AdCard final : public engine::Component {
public:
    static void Describe(engine::Schema<AdCard>& schema);

    bool IsOpen() const { return GetNode().IsActive(); }
    void Open(engine::Callback<sdk::ShowOutcome> closed);

    engine::Ref<engine::Button> closeButton;

private:
    void Check(engine::ContentCheck& check) const override;
    void OnCreate() override;
    engine::Routine CountDown();
    void Close();

    /// How long it has to be watched.
    float seconds = 0;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Image> bar;
    /// Takes the countdown's place when that is over.
    engine::Refs<engine::Node> earned;

    bool isWatched_ = false;
    engine::Callback<sdk::ShowOutcome> closed_;
};

}  // namespace host
