#pragma once

#include <cstdint>

#include "engine/vocabulary.h"

namespace core {

enum class OperationStatus : std::uint8_t { unallowable, workable };

/// While `workable`, moves its node by as much as one finger moves, and keeps it within the camera's view. With a
/// `reach`, a node farther than that from the finger, as one that waited while the finger moved on or one that the
/// finger went down away from, is drawn in to that distance as it follows: what a finger carries stays by it.
class TouchOperatingSystem final : public Component {
public:
    static void Describe(Schema<TouchOperatingSystem>& schema);

    OperationStatus _operationStatus() const { return status_; }
    /// False when it has that status already.
    bool SwitchingState(OperationStatus os);
    /// Forgets where the finger was, so that the next drag starts without a jump.
    void ResetValue() { _lastV2 = {}; }
    /// The offset without the parts that would take the node further out of view.
    Vec3 BoundaryCheck(Vec3 offset) const;
    /// Puts the node back where a tool that is let go of may rest.
    void JudgAre();

    float _speed = 1;
    /// In world units; 0 lets the node follow at any distance.
    float reach = 0;

private:
    void OnFrame() override;
    void FollowFinger();
    void ComeWithinReach(Vec2 finger);

    OperationStatus status_ = OperationStatus::unallowable;
    /// The finger's place in the last frame; zero when there is none.
    Vec2 _lastV2{};
};

}  // namespace core
