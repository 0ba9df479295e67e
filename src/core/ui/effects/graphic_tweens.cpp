/*
 * Shows tween values on the graphics of a node: the alpha tween writes transparency, the colour
 * tween the whole colour, and the blink tween switches the graphics on and off. The first two
 * leave timing to their base, which asks for the present value and has each new one written. The
 * blink tween keeps its own time and counts its cycles. The graphics are looked up afresh at each
 * write, so those added during a tween take part.
 */
#include "core/ui/effects/graphic_tweens.h"

#include "engine/scene/schema.h"
#include "engine/ui/graphic.h"

namespace core {
namespace {

Refs<Graphic> Graphics(Node& node, bool includeChildren) {
    if (includeChildren) return node.GetAllInChildren<Graphic>();
    const Ref<Graphic> own = node.Get<Graphic>();
    return own ? Refs<Graphic>{own} : Refs<Graphic>{};
}

Color ColorOf(const Node& node) {
    const Ref<Graphic> graphic = node.Get<Graphic>();
    return graphic ? graphic->color : kWhite;
}

}  // namespace

void XTweenAlpha::Describe(Schema<XTweenAlpha>& schema) {
    schema.Extends<XTweenOf>();
    schema.Optional("includeChildren", &XTweenAlpha::includeChildren);
}

// Without a graphic on the node itself this is the 1 of white, even if children have graphics.
float XTweenAlpha::Present() const {
    return ColorOf(GetNode()).a;
}

void XTweenAlpha::ObjectType() {
    for (const Ref<Graphic>& graphic : Graphics(GetNode(), includeChildren)) graphic->color.a = value;
}

void XTweenColor::Describe(Schema<XTweenColor>& schema) {
    schema.Extends<XTweenOf>();
    schema.Optional("includeChildren", &XTweenColor::includeChildren);
}

Color XTweenColor::Present() const {
    return ColorOf(GetNode());
}

void XTweenColor::ObjectType() {
    for (const Ref<Graphic>& graphic : Graphics(GetNode(), includeChildren)) graphic->color = value;
}

void XTweenBlink::Describe(Schema<XTweenBlink>& schema) {
    schema.Extends<XTweener>();
    schema.Optional("from", &XTweenBlink::from);
    schema.Optional("to", &XTweenBlink::to);
    schema.Optional("count", &XTweenBlink::count);
    schema.Optional("deactivateWhenDone", &XTweenBlink::deactivateWhenDone);
    schema.Optional("includeChildren", &XTweenBlink::includeChildren);
}

// The duration always follows from the two phases, so one set by content is replaced. It has to be
// known before ChangeValue, which multiplies by it.
void XTweenBlink::SetValue() {
    duration = from + to;
    blinks_ = 0;
}

void XTweenBlink::Run(float step) {
    tweenTimer += step;
    if (tweenTimer >= duration) {
        // Keeps the time beyond the cycle, so the rhythm doesn't drift.
        tweenTimer -= duration;
        ++blinks_;
    }
    // A blink counts once its shown phase is over, without waiting for the hidden one. With 0.5
    // shown, 0.75 hidden and a count of 2, the end comes after 1.25 + 0.5 = 1.75 seconds.
    const bool done = count != kEndless && blinks_ + (tweenTimer >= from ? 1 : 0) >= count;
    Show(done ? !deactivateWhenDone : tweenTimer < from);
    if (done) Finish();
}

void XTweenBlink::Show(bool shown) const {
    for (const Ref<Graphic>& graphic : Graphics(GetNode(), includeChildren)) graphic->SetEnabled(shown);
}

}  // namespace core
