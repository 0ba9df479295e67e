/*
 * Keeps each node's world transform as a cache that is marked stale on a change and rebuilt when
 * asked for. The setters for world position and rotation convert into the parent's space and store
 * a local pose.
 */
#include "engine/scene/node.h"

namespace engine {

void Node::SetLocalPose(const Pose& pose) {
    pose_ = pose;
    Invalidate();
}

void Node::Invalidate() {
    // A node is only ever fresh when its parent is, so everything below a stale one is stale already.
    if (std::exchange(toWorldIsStale_, true)) return;
    for (const auto& child : children_) child->Invalidate();
}

const Transform& Node::ToWorld() const {
    if (std::exchange(toWorldIsStale_, false)) {
        // Asking the parent first makes it fresh too, which keeps the rule that `Invalidate`
        // relies on.
        toWorld_ = parent_ == nullptr ? Transform::Of(pose_) : parent_->ToWorld() * Transform::Of(pose_);
    }
    return toWorld_;
}

Vec3 Node::Rotation() const {
    return ToWorld().ToPose().value_or(pose_).rotation;
}

void Node::SetPosition(Vec3 position) {
    if (parent_ == nullptr) return SetLocalPosition(position);
    // Without an inverse of the parent's transform the node stays where it is.
    if (const auto toParent = parent_->ToWorld().Inverse()) SetLocalPosition(toParent->Point(position));
}

void Node::SetRotation(Vec3 rotation) {
    if (parent_ == nullptr) return SetLocalRotation(rotation);
    const auto toParent = parent_->ToWorld().Inverse();
    const auto world = ToWorld().ToPose();
    if (!toParent || !world) return;
    const Transform local = *toParent * Transform::Of({world->position, rotation, world->scale});
    SetLocalRotation(local.ToPose().value_or(pose_).rotation);
}

}  // namespace engine
