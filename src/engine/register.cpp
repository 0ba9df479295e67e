/*
 * Hands the engine's component types to the registry, the widgets by way of `RegisterWidgets`.
 * Only concrete types belong in the lists: `HitArea`, for one, is an abstract base and is left
 * out.
 */
#include "engine/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/parent_constraint.h"
#include "engine/audio/audio_source.h"
#include "engine/geometry/collider.h"
#include "engine/graphics/bent_mesh.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tint.h"
#include "engine/input/input_cover.h"
#include "engine/scene/schema.h"
#include "engine/slicing/sliceable.h"
#include "engine/slicing/slicer.h"
#include "engine/ui/register_widgets.h"

namespace engine {

void RegisterComponents([[maybe_unused]] Registry& registry) {
    // One line a component, or one call a folder.
    registry.Add<Camera, LineRenderer, ParticleEmitter, Spline, SpriteRenderer, Tint, BoxCollider, CircleCollider>();
    registry.Add<Animator, ClipPlayer, ParentConstraint, AudioSource>();
    registry.Add<Sliceable, Slicer>();
    // `InputCover` has no fields of its own to describe; running is all it needs to take effect.
    registry.Add<InputCover>();
    RegisterWidgets(registry);
}

}  // namespace engine
