#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/node.h"

namespace engine {

/// One property of one node, as one player drives it. It remembers the rest value and what it last wrote, which is
/// how it tells its own changes from the game's.
class Channel {
public:
    Channel(const Node& player, Node& node, Property property);

    bool Drives(const Node& node, Property property) const { return node_.Get() == &node && property_ == property; }
    void Repoint(const Remap& remap);

    /// Makes the end of the present track the rest value.
    void KeepFinalPose();
    /// Changes to another track, or with none heads back to rest. `interrupted`: the last clip was still playing.
    void Follow(const Node& player, const Track* track, bool interrupted);
    /// `blend` runs from 0 to 1 over the cross-fade.
    void Show(const Node& player, float time, float blend);
    /// Goes back to the value from before any clip, unless the game has set another.
    void Rewind(const Node& player);
    /// Brings the node, or the ancestor that took it along when it was re-parented away, back to its authored place.
    void Recall(const Node& player);

private:
    struct Place {
        Ref<Node> node;
        Ref<Node> parent;
        Pose pose;
    };

    bool IsInReach(const Node& player) const;
    /// Catches up with re-parenting, and says whether the node may be driven.
    bool TakeHold(const Node& player);
    void AdoptGameChange();
    void Write(const PropertyValue& value);

    Ref<Node> node_;
    Property property_;
    Ref<Node> authoredParent_;
    /// The node and its ancestors below the player, as authored, from the top down.
    std::vector<Place> lineage_;
    bool authoredInside_;

    const Track* track_ = nullptr;
    /// The parent in whose space the values below were taken; none until the first clip.
    Ref<Node> space_;
    PropertyValue original_;
    PropertyValue rest_;
    PropertyValue shown_;
    PropertyValue fadeFrom_;
    bool fading_ = false;
    bool away_ = false;
};

}  // namespace engine
