/*
 * Lets scene content set a drawable's layer and order, both of them optional.
 */
#include "engine/graphics/drawable.h"

#include "engine/scene/schema.h"

namespace engine {

void Drawable::Describe(Schema<Drawable>& schema) {
    schema.Optional("layer", &Drawable::layer);
    schema.Optional("order", &Drawable::order);
}

}  // namespace engine
