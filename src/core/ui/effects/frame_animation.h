#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/vocabulary.h"

namespace core {

/// A flip-book. Its interval is the shared one at the time when it is built; its own `speed` becomes the shared
/// interval of those that are built after it has woken.
class FrameAnimation final : public Component {
public:
    static void Describe(Schema<FrameAnimation>& schema);

    std::vector<std::shared_ptr<Sprite>> texture2Ds;

private:
    static constexpr float kFirstInterval = 0.25F;

    struct Shared {
        float _speed = kFirstInterval;
    };

    void OnCreate() override { Global<Shared>()._speed = speed; }
    void OnEnable() override { Start(Flip()); }
    void OnDisable() override { StopRoutines(); }
    Routine Flip();

    float speed = kFirstInterval;
    Ref<SpriteRenderer> spriteRenderer;
    float interval_ = Global<Shared>()._speed;
};

}  // namespace core
