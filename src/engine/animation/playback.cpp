/*
 * Plays named clips on a node and the nodes below its paths. `Read` gives each pair of node and
 * property one channel shared by all clips, and each clip a list of tracks indexed by channel.
 * `Start` points the channels at a clip's tracks, `Advance` moves the playhead from event to
 * event, and `Show` writes the pose. Receivers of events may call back into `Start` or `Rewind`,
 * so `take_` counts those calls and lets a running `Advance` notice them.
 */
#include "engine/animation/playback.h"

#include <algorithm>

#include "engine/animation/property.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// Keeps rounding from putting off something that is just due.
constexpr double kSlack = 1e-6;

/// The clip's own keys over those of the shared clip that it names.
Value WithSharedClip(const Value& data) {
    const Value* name = data.Find("clip");
    if (name == nullptr) return data;
    const auto& assets = Global<Assets>();
    if (!assets.GetPack()->Has(AssetKind::Data, name->AsText())) name->Fail("there is no clip " + name->AsText());
    Value merged = assets.ReadValue(AssetKind::Data, name->AsText());
    for (const auto& [key, value] : data.AsMap()) {
        // `clip` itself is left out, since it only names the shared clip and isn't part of one.
        if (key != "clip") merged.Set(key, value);
    }
    return merged;
}

}  // namespace

void Playback::Read(const Value& clips, Reader& reader) {
    node_ = reader.GetNode();
    const SpriteLoader loadSprite = [&reader](const Value& name) {
        std::shared_ptr<Sprite> sprite;
        ReadField(sprite, name, reader);
        return sprite;
    };
    for (const auto& [name, data] : clips.AsMap()) {
        BoundClip bound{name, std::make_shared<Clip>(ReadClip(WithSharedClip(data), loadSprite)), {}};
        for (const Track& track : bound.clip->tracks) {
            const std::size_t channel = ChannelFor(track, reader);
            // `ChannelFor` may just have added a channel; the gap fills with nulls. Clips read
            // earlier keep their shorter lists, which is why `Start` checks the size.
            bound.tracks.resize(channels_.size());
            // Points into the clip, which is held by a shared pointer, so it stays good when the
            // `BoundClip` is moved or copied.
            bound.tracks[channel] = &track;
        }
        clips_.push_back(std::move(bound));
    }
}

std::size_t Playback::ChannelFor(const Track& track, Reader& reader) {
    Node& target = reader.FindNode(track.path);
    if (!HasProperty(target, track.property)) track.path.Fail(target.Path() + " has no sprite or widget to key");
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        // Clips that key the same property of the same node must share a channel, so that one can
        // take over from another.
        if (channels_[i].Drives(target, track.property)) return i;
    }
    channels_.emplace_back(*node_, target, track.property);
    return channels_.size() - 1;
}

void Playback::Repoint(const Remap& remap) {
    node_ = remap(node_.Get());
    for (Channel& channel : channels_) channel.Repoint(remap);
}

void Playback::Check(ContentCheck& check) const {
    for (const BoundClip& bound : clips_) {
        for (const ClipEvent& event : bound.clip->events) {
            const std::string& method = event.method.AsText();
            check.Require(node_->Receives(method, event.argument),
                          "nothing on " + node_->Path() + " receives the event " + method, event.method.origin);
        }
    }
}

void Playback::RequireEvents(ContentCheck& check, std::initializer_list<std::string_view> events) const {
    for (const std::string_view event : events) {
        check.Require(Raises(event), "no clip of " + node_->Path() + " raises the event " + std::string(event));
    }
}

std::optional<std::size_t> Playback::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips_, name, &BoundClip::name);
    if (found == clips_.end()) return std::nullopt;
    return found - clips_.begin();
}

bool Playback::Raises(std::string_view event) const {
    return std::ranges::any_of(clips_, [event](const BoundClip& bound) {
        return std::ranges::any_of(bound.clip->events, [event](const auto& e) { return e.method.AsText() == event; });
    });
}

bool Playback::IsPlaying() const {
    return Loops() || TimeLeft() > kSlack;
}

float Playback::NormalizedTime() const {
    if (!current_) return 0;
    const float length = CurrentClip().length;
    // A clip of no length counts as complete from the start: after half a second it gives 1.5.
    return static_cast<float>(length > 0 ? time_ / length : 1 + time_);
}

double Playback::TimeLeft() const {
    if (!current_) return 0;
    const double length = CurrentClip().length;
    // The slack counts a playhead just short of a lap's end as being in the next lap. In a loop of
    // 2 seconds, time 5 is in lap 2, and 3 * 2 - 5 leaves 1 second.
    const double laps = Loops() ? std::floor((time_ + kSlack) / length) : 0;
    return std::max(0.0, (laps + 1) * length - time_);
}

void Playback::Start(std::optional<std::size_t> clip) {
    // Both flags describe the outgoing clip, so they have to be worked out before `current_` and
    // `time_` change.
    const bool interrupted = IsPlaying();
    const bool keep = current_ && current_ != clip && CurrentClip().keep;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (keep) channels_[i].KeepFinalPose();
        const bool keyed = clip && i < clips_[*clip].tracks.size();
        channels_[i].Follow(*node_, keyed ? clips_[*clip].tracks[i] : nullptr, interrupted);
    }
    current_ = clip;
    time_ = 0;
    raised_ = 0;
    ++take_;
}

bool Playback::Advance(const Component& player, double seconds) {
    const double goal = time_ + seconds;
    const std::uint32_t take = take_;
    const std::uint32_t timesHidden = node_->TimesHidden();
    // Receivers can start or stop a clip, stop the player or hide the node. Any of these ends the
    // advance, so the old clip's goal is never applied to a new one.
    const auto goesOn = [&] { return take_ == take && player.IsRunning() && node_->TimesHidden() == timesHidden; };
    for (auto due = NextEventTime(); due && *due <= goal + kSlack; due = NextEventTime()) {
        RaiseEventsAt(*due);
        if (!goesOn()) return false;
    }
    // An event may lie up to the slack beyond the goal, and the playhead mustn't step back from
    // it.
    time_ = std::max(time_, goal);
    Show();
    // Asked again because the pose itself may have switched a node off through its `Active`
    // property.
    return goesOn();
}

// `raised_` holds both lap and event: with events at 0.5 and 1.5 in a loop of 2 seconds, a count
// of 3 means lap 1, event 1, at 3.5. This relies on the events being sorted by time.
std::optional<double> Playback::NextEventTime() const {
    if (!current_ || CurrentClip().events.empty()) return std::nullopt;
    const Clip& clip = CurrentClip();
    const std::size_t lap = raised_ / clip.events.size();
    if (lap > 0 && !clip.loop) return std::nullopt;
    return static_cast<double>(lap) * clip.length + clip.events[raised_ % clip.events.size()].time;
}

/// The receivers see the pose of that moment, and the events of one moment are raised whatever the first one does.
void Playback::RaiseEventsAt(double time) {
    // Taken before any call is made, as a receiver that starts another clip changes what
    // `CurrentClip` returns.
    const std::vector<ClipEvent>& events = CurrentClip().events;
    // The count moves past the whole group before anything is sent, so a `Start` from a receiver
    // can reset it to 0 undisturbed. In a loop of 2 seconds, an event at 2 and the next lap's
    // event at 0 fall in one group.
    const std::size_t first = raised_;
    while (NextEventTime() == time) ++raised_;
    const std::size_t end = raised_;
    time_ = time;
    Show();
    for (std::size_t i = first; i < end; ++i) {
        const ClipEvent& event = events[i % events.size()];
        node_->Send(event.method.AsText(), event.argument);
    }
}

void Playback::Show() {
    const float fade = current_ ? CurrentClip().fade : Clip::kDefaultFade;
    const float blend = fade > 0 ? Eased(Ease::InOutSine, static_cast<float>(time_) / fade) : 1;
    // A loop of 2 seconds at time 5 shows the pose just after 1. The slack is left out at time 0,
    // so that a clip opens exactly on its beginning.
    const double time = (Loops() ? std::fmod(time_, CurrentClip().length) : time_) + (time_ > 0 ? kSlack : 0);
    for (Channel& channel : channels_) channel.Show(*node_, static_cast<float>(time), blend);
}

void Playback::Rewind() {
    current_.reset();
    // Makes an `Advance` that is still waiting for a receiver to return give up.
    ++take_;
    for (Channel& channel : channels_) channel.Rewind(*node_);
}

void Playback::Recall() {
    for (Channel& channel : channels_) channel.Recall(*node_);
}

}  // namespace engine
