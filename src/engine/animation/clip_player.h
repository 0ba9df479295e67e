#pragma once

#include <initializer_list>

#include "engine/animation/playback.h"

namespace engine {

/// Plays named clips, one at a time. See docs/animation.md.
class ClipPlayer final : public Component {
public:
    static void Describe(Schema<ClipPlayer>& schema);
    void Check(ContentCheck& check) const override;

    bool Has(std::string_view clip) const { return playback_.Find(clip).has_value(); }
    /// For another component's `Check`: reports each of the clips, or of the events, that is missing.
    void RequireClips(ContentCheck& check, std::initializer_list<std::string_view> clips) const;
    void RequireEvents(ContentCheck& check, std::initializer_list<std::string_view> events) const {
        playback_.RequireEvents(check, events);
    }

    /// Starts the clip unless it is playing already. Throws a `Fault` when there is none of that name.
    void Play(const std::string& clip);
    /// Fades back to rest.
    void Stop();

    bool IsPlaying() const { return !IsStale() && playback_.IsPlaying(); }
    bool IsPlaying(std::string_view clip) const { return IsPlaying() && playback_.Current() == playback_.Find(clip); }
    /// Laps of the last clip that was started, counting on past 1.
    float NormalizedTime() const { return IsStale() ? 0 : playback_.NormalizedTime(); }

    float speed = 1;
    bool unscaled = false;

private:
    void OnEnable() override;
    void OnAnimate() override;
    /// Whether the node has been hidden since the playhead was last used.
    bool IsStale() const { return timesHidden_ != GetNode().TimesHidden(); }
    void RestartIfStale();

    Playback playback_;
    std::string play_;
    std::optional<std::uint32_t> timesHidden_;
};

}  // namespace engine
