/*
 * Keeps particles and animators going at real speed while game time is slowed. Particles are
 * advanced by hand each frame with the real time since the last one, whereas an animator only
 * needs a switch set once.
 */
#include "core/ui/effects/real_time.h"

#include <sstream>

#include "engine/animation/animator.h"
#include "engine/base/errors.h"
#include "engine/graphics/particle_emitter.h"

namespace core {

// Brackets vanish and commas become spaces, so "(1.5,2,0)" is read as "1.5 2 0". Fewer than three
// numbers throw.
Vec3 ParticaleAnimator::Parse(std::string name) {
    std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
    std::ranges::replace(name, ',', ' ');
    Vec3 vector(0);
    if (!(std::istringstream(name) >> vector.x >> vector.y >> vector.z)) throw ContentError("not a vector: " + name);
    return vector;
}

void ParticaleAnimator::OnFrame() {
    const double now = Global<Clock>().realNow;
    // Subtracts as double before narrowing, since a float would lose short steps on a large clock
    // value.
    const auto elapsed = static_cast<float>(now - std::exchange(lastTime, now));
    for (const Ref<ParticleEmitter>& particle : GetNode().GetAllInChildren<ParticleEmitter>()) {
        // Set every frame, so an emitter added later isn't advanced twice either.
        particle->advancesItself = false;
        if (particle->IsRunning()) particle->Advance(elapsed);
    }
}

void SetAniUpdate::OnFirstFrame() {
    // The node must have an animator.
    GetNode().Get<Animator>()->unscaled = true;
}

}  // namespace core
