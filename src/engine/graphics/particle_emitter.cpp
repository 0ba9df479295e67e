/*
 * Emits particles and draws them from formulas of their age. Enabling resets the clock and throws
 * the burst; Advance then moves the clock, drops the dead and emits at the set rate. Emit fixes a
 * particle's random choices at birth, so Draw changes no state.
 */
#include "engine/graphics/particle_emitter.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Interpolates between evenly spaced values, which must not be empty: {1, 1, 0} at 0.75 lands at
// place 1.5 and gives 0.5. At t = 1 the upper index is held to the last value.
float Along(const std::vector<float>& values, float t) {
    const float place = Clamp01(t) * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - static_cast<float>(before));
}

}  // namespace

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    schema.Extends<Drawable>();
    schema.Required("sprites", &ParticleEmitter::sprites);
    schema.Optional("colors", &ParticleEmitter::colors);
    schema.Optional("burst", &ParticleEmitter::burst);
    schema.Optional("rate", &ParticleEmitter::rate);
    schema.Optional("duration", &ParticleEmitter::duration);
    schema.Optional("area", &ParticleEmitter::area);
    schema.Optional("life", &ParticleEmitter::life);
    schema.Optional("size", &ParticleEmitter::size);
    schema.Optional("speed", &ParticleEmitter::speed);
    schema.Optional("direction", &ParticleEmitter::direction);
    schema.Optional("angle", &ParticleEmitter::angle);
    schema.Optional("spin", &ParticleEmitter::spin);
    schema.Optional("gravity", &ParticleEmitter::gravity);
    schema.Optional("drag", &ParticleEmitter::drag);
    schema.Optional("sizeOverLife", &ParticleEmitter::sizeOverLife);
    schema.Optional("alphaOverLife", &ParticleEmitter::alphaOverLife);
}

void ParticleEmitter::Check(ContentCheck& check) const {
    check.Require(!sprites.empty() && !colors.empty() && !sizeOverLife.empty() && !alphaOverLife.empty(),
                  "an emitter's lists must not be empty");
    // Draw divides a particle's age by its life.
    check.Require(life.x > 0 && life.y > 0, "life must be above 0");
}

void ParticleEmitter::OnEnable() {
    // The path sets apart emitters that are enabled in the same frame.
    random_ = Random(Global<Clock>().frame ^ std::hash<std::string>{}(GetNode().Path()));
    particles_.clear();
    age_ = owed_ = 0;
    for (int i = 0; i < burst; ++i) Emit();
}

void ParticleEmitter::OnAnimate() {
    if (advancesItself) Advance(DeltaTime());
}

void ParticleEmitter::Advance(float seconds) {
    age_ += seconds;
    std::erase_if(particles_, [this](const Particle& p) { return age_ > p.born + p.life; });
    // Particles already in flight live on after emission has ended.
    if (duration > 0 && age_ > duration) return;
    // The fraction carries over, so the rate holds at any frame length: rate 10 over 0.25 seconds
    // owes 2.5, emits 2 and keeps 0.5.
    for (owed_ += rate * seconds; owed_ >= 1; --owed_) Emit();
}

void ParticleEmitter::Emit() {
    const auto pick = [this](Vec2 range) { return random_.Float(range.x, range.y); };
    const float heading = pick(direction) * kRadiansPerDegree;
    // Braces evaluate from left to right, so reordering these picks changes what a given seed
    // produces.
    particles_.push_back({age_, pick(life), pick(size), pick(angle), pick(spin),
                          area * Vec2{pick({-0.5F, 0.5F}), pick({-0.5F, 0.5F})},
                          Vec2(std::cos(heading), std::sin(heading)) * pick(speed), random_.Index(sprites.size()),
                          random_.Index(colors.size())});
}

void ParticleEmitter::Draw(Renderer& renderer, const View& view) {
    // Particles are kept in the node's space, so those in flight move along with it.
    const Transform toPixels = view.toPixels * GetNode().ToWorld();
    for (const Particle& p : particles_) {
        const float age = age_ - p.born;
        // The distance factor under exponentially fading speed, which levels off at 1 / drag: drag
        // 2 gives about 0.43 after one second. Gravity is added separately and is not slowed.
        const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
        const Vec2 position = p.position + p.velocity * coasted - Vec2(0, gravity * age * age / 2);
        const Pose pose{
            {position, 0}, {0, 0, p.angle + p.spin * age}, Vec3(p.size * Along(sizeOverLife, age / p.life))};
        const Color& color = colors[p.color];
        DrawSprite(renderer, view, *sprites[p.sprite], toPixels * Transform::Of(pose),
                   color.WithAlpha(color.a * Along(alphaOverLife, age / p.life)));
    }
}

}  // namespace engine
