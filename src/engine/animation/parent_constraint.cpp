/*
 * Copies the source's world position and rotation onto its own node at each `OnConstrain`, and
 * leaves the scale alone.
 */
#include "engine/animation/parent_constraint.h"

#include "engine/scene/schema.h"

namespace engine {

void ParentConstraint::Describe(Schema<ParentConstraint>& schema) {
    schema.Optional("source", &ParentConstraint::source);
}

void ParentConstraint::OnConstrain() {
    if (!source) return;
    GetNode().SetPosition(source->Position());
    GetNode().SetRotation(source->Rotation());
}

}  // namespace engine
