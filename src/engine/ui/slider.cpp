/*
 * Turns a drag along a track into a value from 0 to 1 and places the handle and the fill by it.
 * Drags and enabling both go through SetValue, which clamps, stores and calls the virtual Show,
 * where ScrollBar places its handle in its own way.
 */
#include "engine/ui/slider.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/placement.h"

namespace engine {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Required("handle", &Slider::handle_);
    schema.Optional("fill", &Slider::fill_);
    schema.Optional("value", &Slider::value_);
    schema.Optional("onValueChanged", &Slider::onValueChanged);
}

void Slider::SetValue(float value) {
    value_ = Clamp01(value);
    Show(value_);
}

void Slider::OnDrag() {
    const std::optional<Placement> track = Placement::Of(*handle_->GetNode().Parent());
    const std::optional<Vec2> finger = track ? track->ToLocal(Global<Input>().PointerPosition()) : std::nullopt;
    if (!finger) return;
    const float before = value_;
    // A track that starts at -100 with a width of 200 and a finger at 50 give 0.75. Past an end
    // the clamped value stays put, so no signal follows.
    SetValue((finger->x - track->rect.min.x) / track->rect.Size().x);
    if (value_ != before) onValueChanged(value_);
}

void Slider::Show(float value) {
    handle_->anchor.x = value;
    if (fill_) fill_->span.x = value;
}

void ScrollBar::Describe(Schema<ScrollBar>& schema) {
    schema.Extends<Slider>();
    schema.Optional("handleShare", &ScrollBar::handleShare_);
}

void ScrollBar::Show(float value) {
    handle_->span.x = handleShare_;
    // With a share of 0.2 the anchor runs from 0.1 to 0.9, so a value of 1 gives 0.9.
    handle_->anchor.x = Lerp(handleShare_ / 2, 1 - handleShare_ / 2, value);
}

}  // namespace engine
