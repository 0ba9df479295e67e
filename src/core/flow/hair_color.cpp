/*
 * Times the dyeing of a hair sprite and changes its colour or picture.
 */
#include "core/flow/hair_color.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr float kDyeSeconds = 1;

}  // namespace

void HairColor::Describe(Schema<HairColor>& schema) {
    schema.Optional("HairSprite", &HairColor::HairSprite);
}

bool HairColor::AddProgress() {
    if (isSuc) return false;
    Progress += DeltaTime();
    isSuc = Progress >= kDyeSeconds;
    return isSuc;
}

void HairColor::SetHairColor(Color color) {
    GetNode().Get<SpriteRenderer>()->SetColor(color);
}

void HairColor::SetHairColor(int id) {
    // A negative id becomes a huge index, so `at` throws for it as for one past the end.
    GetNode().Get<SpriteRenderer>()->SetSprite(HairSprite.at(static_cast<std::size_t>(id)));
}

}  // namespace core
