/*
 * Hands the effect components to the registry, the plain effects first and then the tweens. A new
 * effect has to join one of these lists to be registered here.
 */
#include "core/ui/effects/register_effects.h"

#include "core/ui/effects/frame_animation.h"
#include "core/ui/effects/graphic_tweens.h"
#include "core/ui/effects/real_time.h"
#include "core/ui/effects/shape_tweens.h"
#include "core/ui/effects/stars.h"
#include "core/ui/effects/transform_tweens.h"
#include "core/ui/effects/x_gradient.h"
#include "engine/scene/schema.h"

namespace core {

void RegisterEffects(Registry& registry) {
    registry.Add<FlayStar, StarEffect, FrameAnimation, ParticaleAnimator, SetAniUpdate, XGradient>();
    // Only concrete tweens are listed; XTweener and XTweenOf are abstract and can't be created.
    registry.Add<XTweenAlpha, XTweenColor, XTweenBlink, XTweenSize, XTweenWidth, XTweenHeight, XTweenPosition,
                 XTweenRotation, XTweenScale, XTweenFOV, XTweenTransform, XTweenTransformCamera>();
}

}  // namespace core
