#include "core/ui/effects/frame_animation.h"

#include "engine/scene/schema.h"

namespace core {

void FrameAnimation::Describe(Schema<FrameAnimation>& schema) {
    schema.Required("texture2Ds", &FrameAnimation::texture2Ds);
    schema.Required("spriteRenderer", &FrameAnimation::spriteRenderer);
    schema.Optional("speed", &FrameAnimation::speed);
}

Routine FrameAnimation::Flip() {
    for (std::size_t frame = 1; !texture2Ds.empty(); ++frame) {
        co_await Seconds(interval_);
        // An empty place in the book leaves the page before it showing.
        if (const auto& page = texture2Ds[frame % texture2Ds.size()]) spriteRenderer->sprite = page;
    }
}

}  // namespace core
