/*
 * Drives one property through three remembered values: `original_` from before any clip, `rest_`
 * that keys are relative to, and `shown_` as last written. `Follow` picks a track and prepares the
 * fade, `Show` samples and writes, `Rewind` returns to the original. Each of them first asks
 * `TakeHold`, which refuses a node that is gone or out of reach and takes the values anew when the
 * parent changed. A present value that differs from `shown_` counts as the game's own and replaces
 * all three.
 */
#include "engine/animation/channel.h"

#include <glm/common.hpp>
#include <utility>

#include "engine/animation/property.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;

/// Setting a world position and reading back the local one loses a little.
bool IsNear(const PropertyValue& a, const PropertyValue& b) {
    constexpr float kTolerance = 1e-3F;
    return a.sprite == b.sprite && glm::distance(a.numbers, b.numbers) < kTolerance;
}

bool IsSpatial(Property property) {
    // Relies on the order of the enum: Position, Depth, Rotation and Scale come first.
    return property <= Property::Scale;
}

}  // namespace

Channel::Channel(const Node& player, Node& node, Property property)
    : node_(node), property_(property), authoredParent_(node.Parent()), authoredInside_(node.IsUnder(player)) {
    for (Ref<Node> link = node; link.Get() != &player && link->IsUnder(player); link = link->Parent()) {
        lineage_.insert(lineage_.begin(), {link, link->Parent(), link->LocalPose()});
    }
}

// Every reference must be listed here, or a copied channel would go on pointing at the nodes it
// was copied from.
void Channel::Repoint(const Remap& remap) {
    for (Ref<Node>* ref : {&node_, &authoredParent_, &space_}) *ref = remap(ref->Get());
    for (Place& place : lineage_) {
        for (Ref<Node>* ref : {&place.node, &place.parent}) *ref = remap(ref->Get());
    }
}

void Channel::KeepFinalPose() {
    // Offsets add up: from a rest of 5, a last key of +10 makes the rest 15, and the next run ends
    // at 25. `original_` stays 5 for `Rewind`.
    if (track_ != nullptr) rest_ = track_->Sample(track_->keys.back().time, rest_);
}

void Channel::Follow(const Node& player, const Track* track, bool interrupted) {
    const bool wasMoving = std::exchange(track_, track) != nullptr && interrupted;
    if (!TakeHold(player)) return;
    AdoptGameChange();
    fading_ = !Switches(property_) && (wasMoving || !IsNear(shown_, original_));
    fadeFrom_ = shown_;
    if (property_ == Property::Rotation) {
        // A finished spin must not unwind.
        const Vec3 goal = (track_ != nullptr ? track_->Sample(0, rest_) : rest_).numbers;
        // Drops whole turns: from 725 towards 0, round(725 / 360) is 2, so the fade starts at 5.
        fadeFrom_.numbers -= kFullTurn * glm::round((fadeFrom_.numbers - goal) / kFullTurn);
    }
}

void Channel::Show(const Node& player, float time, float blend) {
    if (!TakeHold(player)) return;
    // On the way back to rest the game's changes win; while a track plays, the track does.
    if (track_ == nullptr && shown_ != rest_) AdoptGameChange();
    PropertyValue value = track_ != nullptr ? track_->Sample(time, rest_) : rest_;
    if (fading_ && blend < 1) value.numbers = Lerp(fadeFrom_.numbers, value.numbers, blend);
    Write(value);
}

void Channel::Rewind(const Node& player) {
    track_ = nullptr;
    fading_ = false;
    if (!TakeHold(player)) return;
    AdoptGameChange();
    // A player that hid its own node must not show it again.
    if (Drives(player, Property::Active)) original_ = shown_;
    rest_ = original_;
    Write(original_);
}

void Channel::Recall(const Node& player) {
    for (const Place& place : lineage_) {
        // Going from the top down, an ancestor that is put back brings its children along, and
        // they are then skipped.
        if (!place.node || !place.parent || place.node->IsUnder(player)) continue;
        place.node->SetParent(*place.parent);
        place.node->SetLocalPose(place.pose);
    }
}

bool Channel::IsInReach(const Node& player) const {
    if (node_.Get() == &player || node_->IsUnder(player)) return true;
    // A node authored outside the player is driven only while it keeps its authored parent.
    return !authoredInside_ && node_->Parent() == authoredParent_;
}

bool Channel::TakeHold(const Node& player) {
    if (!node_ || (!space_ && track_ == nullptr)) return false;
    const bool wasAway = std::exchange(away_, !IsInReach(player));
    if (away_) return false;
    // Local values mean nothing under another parent, so the present ones become the new rest.
    if (!space_ || (IsSpatial(property_) && space_ != node_->Parent())) {
        space_ = node_->Parent();
        original_ = rest_ = shown_ = GetProperty(*node_, property_);
        fading_ = false;
    } else if (wasAway && IsSpatial(property_)) {
        // Re-parenting changed the local pose, but nobody meant it as a new rest.
        shown_ = GetProperty(*node_, property_);
    }
    return true;
}

void Channel::AdoptGameChange() {
    const PropertyValue present = GetProperty(*node_, property_);
    if (IsNear(present, shown_)) return;
    original_ = rest_ = shown_ = present;
    fading_ = false;
}

void Channel::Write(const PropertyValue& value) {
    if (value == shown_) return;
    shown_ = value;
    SetProperty(*node_, property_, value);
}

}  // namespace engine
