/*
 * Plays one clip of a `Playback` at a time, on request or by itself when enabled. Hiding the node
 * makes the playhead stale; `Play`, `Stop` and `OnEnable` then rewind it before they act.
 * `OnAnimate` moves it on by scaled or real time.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/clock.h"
#include "engine/scene/schema.h"

namespace engine {

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Required("clips", &ClipPlayer::playback_);
    schema.Optional("play", &ClipPlayer::play_);
    schema.Optional("speed", &ClipPlayer::speed);
    schema.Optional("unscaled", &ClipPlayer::unscaled);
    schema.Method("Play", &ClipPlayer::Play);
    schema.Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Check(ContentCheck& check) const {
    playback_.Check(check);
    if (!play_.empty()) RequireClips(check, {play_});
}

void ClipPlayer::RequireClips(ContentCheck& check, std::initializer_list<std::string_view> clips) const {
    for (const std::string_view clip : clips) {
        check.Require(Has(clip), GetNode().Path() + " needs the clip " + std::string(clip));
    }
}

void ClipPlayer::Play(const std::string& clip) {
    if (!Has(clip)) throw Fault(GetNode().Path() + " has no clip " + clip);
    RestartIfStale();
    // Asking for the same clip every frame doesn't start it over.
    if (IsPlaying(clip)) return;
    playback_.Start(playback_.Find(clip));
    if (IsRunning()) playback_.Show();
}

void ClipPlayer::Stop() {
    RestartIfStale();
    if (playback_.Current()) playback_.Start(std::nullopt);
}

void ClipPlayer::OnEnable() {
    RestartIfStale();
    // A clip that was started before the component was enabled takes precedence over `play`.
    if (!play_.empty() && !IsPlaying()) Play(play_);
    playback_.Show();
}

void ClipPlayer::OnAnimate() {
    const auto& clock = Global<Clock>();
    const float seconds = speed * (unscaled ? clock.realDelta : clock.delta);
    // A paused clock or a speed of zero or less holds the pose.
    if (seconds > 0) playback_.Advance(*this, seconds);
}

void ClipPlayer::RestartIfStale() {
    if (!IsStale()) return;
    // Set before anything else, so that `IsStale` is already false during the rewind.
    timesHidden_ = GetNode().TimesHidden();
    playback_.Rewind();
}

}  // namespace engine
