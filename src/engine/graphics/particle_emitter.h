#pragma once

#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// Throws out small sprites, starting anew whenever it is enabled. A pair of numbers is a range to pick from.
class ParticleEmitter final : public Drawable {
public:
    static void Describe(Schema<ParticleEmitter>& schema);

    void Advance(float seconds);
    void Draw(Renderer& renderer, const View& view) override;
    void Check(ContentCheck& check) const override;

    /// Whoever clears this calls `Advance` instead.
    bool advancesItself = true;

private:
    /// Its whole flight follows from these, so a frame costs nothing unless it is drawn.
    struct Particle {
        float born, life, size, angle, spin;
        Vec2 position, velocity;
        std::size_t sprite, color;
    };

    void OnEnable() override;
    void OnAnimate() override;
    void Emit();

    std::vector<std::shared_ptr<Sprite>> sprites;
    std::vector<Color> colors{kWhite};
    /// How many at the start, and how many a second from then on.
    int burst = 0;
    float rate = 0;
    /// Seconds for which `rate` applies; 0 for ever.
    float duration = 0;
    /// The box around the node in which they are born.
    Vec2 area{};
    Vec2 life{1, 1};
    Vec2 size{1, 1};
    Vec2 speed{};
    /// Degrees from the right, anticlockwise.
    Vec2 direction{0, 360};
    Vec2 angle{};
    Vec2 spin{};
    /// Downwards.
    float gravity = 0;
    /// How fast the starting speed dies away, per second.
    float drag = 0;
    /// Evenly spaced over a particle's life.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1, 1, 0};

    // Its own stream, so that decoration never changes what the game draws from its one.
    Random random_{1};
    std::vector<Particle> particles_;
    float age_ = 0;
    float owed_ = 0;
};

}  // namespace engine
