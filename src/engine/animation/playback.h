#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/channel.h"

namespace engine {

class Reader;

/// What both kinds of player are made of: named clips bound to their nodes, and the playhead of the current one.
/// It is copied with its component, so a copy made in mid-clip still knows the rest pose.
class Playback {
public:
    /// Reads a map from name to clip.
    void Read(const Value& clips, Reader& reader);
    void Repoint(const Remap& remap);
    /// Reports the events that nothing receives.
    void Check(ContentCheck& check) const;
    void RequireEvents(ContentCheck& check, std::initializer_list<std::string_view> events) const;

    std::optional<std::size_t> Find(std::string_view name) const;
    const std::string& NameOf(std::size_t clip) const { return clips_[clip].name; }

    std::optional<std::size_t> Current() const { return current_; }
    /// Whether the current clip loops or has some way to go.
    bool IsPlaying() const;
    /// Laps of the current clip, counting on past its end.
    float NormalizedTime() const;
    /// Seconds to the end of the clip or of the lap.
    double TimeLeft() const;
    bool Loops() const { return current_ && CurrentClip().loop; }
    /// Changes whenever a clip is started or stopped.
    std::uint32_t Take() const { return take_; }

    /// Starts a clip from its beginning, or with none fades back to rest.
    void Start(std::optional<std::size_t> clip);
    /// Raises the events on the way. False when one of them, or the clip, stopped or redirected the `player`.
    bool Advance(const Component& player, double seconds);
    void Show();
    /// Stops and puts everything back as it was before any clip.
    void Rewind();
    /// Brings back the nodes that were re-parented away.
    void Recall();

private:
    struct BoundClip {
        std::string name;
        std::shared_ptr<const Clip> clip;
        /// By channel; null, or missing at the end, where the clip keys nothing.
        std::vector<const Track*> tracks;
    };

    bool Raises(std::string_view event) const;
    std::size_t ChannelFor(const Track& track, Reader& reader);
    const Clip& CurrentClip() const { return *clips_[*current_].clip; }
    std::optional<double> NextEventTime() const;
    void RaiseEventsAt(double time);

    Ref<Node> node_;
    std::vector<BoundClip> clips_;
    std::vector<Channel> channels_;

    std::optional<std::size_t> current_;
    double time_ = 0;
    /// Events raised since the start, over all laps.
    std::size_t raised_ = 0;
    std::uint32_t take_ = 0;
};

}  // namespace engine
