/*
 * Sets the alpha of the node's tint to the mean progress of the points, each capped at 1: points
 * at 1.5 and 0.5 of their time give (1 + 0.5) / 2 = 0.75.
 */
#include "tools/hairstyle/combed_fade.h"

#include <algorithm>

#include "core/flow/flat_iron_hair_point.h"
#include "engine/graphics/tint.h"
#include "engine/scene/schema.h"

namespace tools {

void CombedFade::Describe(Schema<CombedFade>& schema) {
    schema.Required("points", &CombedFade::points);
}

void CombedFade::Check(ContentCheck& check) const {
    // An empty list would make OnFrame divide by zero.
    check.Require(GetNode().Get<Tint>() && !points.empty(), "CombedFade needs a Tint and a point");
}

void CombedFade::OnFrame() {
    float combed = 0;
    for (const auto& point : points) combed += std::min(point->Progress / point->proTime, 1.0F);
    GetNode().Get<Tint>()->color.a = combed / static_cast<float>(points.size());
}

}  // namespace tools
