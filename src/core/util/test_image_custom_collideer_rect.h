#pragma once

#include "engine/geometry/collider.h"
#include "engine/ui/image.h"
#include "engine/vocabulary.h"

namespace core {

/// An image that takes touches only inside the circle collider on its node, when it has one.
class TestImageCustomCollideerRect final : public Image {
public:
    static void Describe(Schema<TestImageCustomCollideerRect>& schema);

    bool IsHit(Vec2 screenPoint, const Placement& placement) const override;

private:
    void OnFirstFrame() override { collider_ = GetNode().Get<CircleCollider>(); }

    Ref<CircleCollider> collider_;
};

}  // namespace core
