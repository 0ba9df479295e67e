/*
 * Lets a scene description set the colour, which may be left out.
 */
#include "engine/graphics/tint.h"

#include "engine/scene/schema.h"

namespace engine {

void Tint::Describe(Schema<Tint>& schema) {
    schema.Optional("color", &Tint::color);
}

}  // namespace engine
