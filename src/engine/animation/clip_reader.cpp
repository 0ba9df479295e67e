/*
 * Turns the data of one clip into a `Clip`, and fails at the spot of the first mistake. A
 * `ClipReader` walks the entries, and its `clip_` grows in length with each time that is read.
 * Whatever depends on the whole clip waits until the walk is over: the check of a written length,
 * the place of events at the end, and the order of events. Keys of every kind are reduced to the
 * `rest * times + plus` form, so playing them needs no cases.
 */
#include <algorithm>
#include <array>
#include <limits>

#include "engine/animation/clip.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

/// How a key's value relates to the rest value.
enum class Relation { Absolute, Offset, Factor };

struct TrackKind {
    std::string_view name;
    Property property;
    Relation relation = Relation::Absolute;
};

// Several names share a property: "move" and "pos" both drive Position, one as an offset from rest
// and the other as an absolute value.
constexpr std::array kTrackKinds{
    TrackKind{"move", Property::Position, Relation::Offset},
    TrackKind{"turn", Property::Rotation, Relation::Offset},
    TrackKind{"grow", Property::Scale, Relation::Factor},
    TrackKind{"pos", Property::Position},
    TrackKind{"z", Property::Depth},
    TrackKind{"rot", Property::Rotation},
    TrackKind{"scale", Property::Scale},
    TrackKind{"color", Property::Tint},
    TrackKind{"alpha", Property::Alpha},
    TrackKind{"sprite", Property::Sprite},
    TrackKind{"order", Property::Order},
    TrackKind{"active", Property::Active},
};

/// `text` as if it had been written where `place` was, so that a mistake in it is reported there.
Value At(const Value& place, std::string text) {
    Value value(std::move(text));
    value.origin = place.origin;
    return value;
}

/// Parts "first rest" at its first blank; the rest is null when there is none.
std::pair<Value, Value> SplitWord(const Value& words) {
    const std::string& text = words.AsText();
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return {words, Value()};
    return {At(words, text.substr(0, blank)), At(words, text.substr(blank + 1))};
}

float ReadSeconds(const Value& data) {
    const float seconds = data.AsFloat();
    if (seconds < 0) data.Fail("a time can't be negative");
    return seconds;
}

Vec3 ReadVector(const Value& data, float absentZ) {
    // Starts with the neutral z, for lists that give just x and y: 0 for a rotation, 1 for a
    // scale.
    Vec3 vector(0, 0, absentZ);
    ReadPlain(vector, data);
    return vector;
}

Vec3 ReadNumbers(Property property, const Value& data) {
    switch (property) {
        case Property::Position:
            if (data.AsList().size() != 2) data.Fail("expected [x, y]: z has a track of its own");
            return ReadVector(data, 0);
        case Property::Rotation:
            // A single number turns about z: 90 becomes (0, 0, 90).
            return data.IsList() ? ReadVector(data, 0) : Vec3(0, 0, data.AsFloat());
        case Property::Scale:
            // A single number scales x and y alike and leaves z: 2 becomes (2, 2, 1).
            return data.IsList() ? ReadVector(data, 1) : Vec3(Vec2(data.AsFloat()), 1);
        case Property::Tint: {
            Color color;
            ReadPlain(color, data);
            // The colour's alpha is dropped, since Alpha is a property with its own track.
            return {color.r, color.g, color.b};
        }
        case Property::Active:
            return {data.AsBool(), 0, 0};
        default:
            return {data.AsFloat(), 0, 0};
    }
}

// Good for one clip: `Read` moves the result out at its end.
class ClipReader {
public:
    explicit ClipReader(const SpriteLoader& loadSprite) : loadSprite_(loadSprite) {}

    Clip Read(const Value& data) {
        // Read ahead of the loop, so that it applies to every key wherever "ease" stands in the
        // clip.
        if (const Value* ease = data.Find("ease")) ReadPlain(ease_, *ease);
        for (const auto& [name, value] : data.AsMap()) {
            if (name == "loop") {
                clip_.loop = value.AsBool();
            } else if (name == "keep") {
                clip_.keep = value.AsBool();
            } else if (name == "fade") {
                clip_.fade = ReadSeconds(value);
            } else if (name == "tracks") {
                for (const auto& [path, tracks] : value.AsMap()) ReadTracks(At(tracks, path), tracks);
            } else if (name == "events") {
                for (const auto& [time, calls] : value.AsMap()) ReadEvents(At(calls, time), calls);
            } else if (name != "length" && name != "ease") {
                value.Fail("a clip has no '" + name + "'");
            }
        }
        if (const Value* length = data.Find("length")) {
            // Must follow the loop, when `clip_.length` has become the latest time read. With a
            // key at 2, a length of 1.5 is refused, while 3 adds a second in which the last pose
            // holds.
            if (ReadSeconds(*length) < clip_.length) length->Fail("a key or an event lies beyond the clip's length");
            clip_.length = length->AsFloat();
        }
        // Brings the events at "end" down from the largest float to the final length.
        for (ClipEvent& event : clip_.events) event.time = std::min(event.time, clip_.length);
        // Stable, so events at the same time keep the order in which they were read.
        std::ranges::stable_sort(clip_.events, {}, &ClipEvent::time);
        // There are no laps to count in a clip of no length.
        if (clip_.length == 0) clip_.loop = false;
        return std::move(clip_);
    }

private:
    /// The clip grows to hold every time that is read.
    float ReadTime(const Value& data) {
        const float time = ReadSeconds(data);
        clip_.length = std::max(clip_.length, time);
        return time;
    }

    void ReadTracks(const Value& path, const Value& tracks) {
        // Marks where this node's tracks begin, because other nodes may key the same properties.
        // It is an index, as `push_back` may move the tracks and leave an iterator dangling.
        const auto first = std::ssize(clip_.tracks);
        for (const auto& [name, keys] : tracks.AsMap()) {
            const auto* kind = std::ranges::find(kTrackKinds, name, &TrackKind::name);
            if (kind == kTrackKinds.end()) keys.Fail("a clip can't key '" + name + "'");
            // Compares properties, not names, so "move" and "pos" on one node clash.
            if (std::ranges::count(clip_.tracks.begin() + first, clip_.tracks.end(), kind->property,
                                   &Track::property)) {
                keys.Fail("'" + name + "' keys a property that already has a track");
            }
            clip_.tracks.push_back({path, kind->property, ReadKeys(*kind, keys)});
        }
    }

    std::vector<Key> ReadKeys(const TrackKind& kind, const Value& data) {
        // A plain value in place of a map is one key at time 0, which holds through the whole clip
        // and doesn't lengthen it.
        if (!data.IsMap()) return {ReadKey(kind, data)};
        std::vector<Key> keys;
        for (const auto& [label, value] : data.AsMap()) {
            // A label is a time, with an ease after a blank if wanted. That ease shapes the glide
            // towards this key, not away from it.
            const auto [time, ease] = SplitWord(At(value, label));
            Key& key = keys.emplace_back(ReadKey(kind, value));
            key.time = ReadTime(time);
            key.ease = ease_;
            if (!ease.IsNull()) ReadPlain(key.ease, ease);
        }
        if (keys.empty()) data.Fail("a track needs a key");
        // `Track::Sample` searches by halving, which needs the keys in order of time.
        std::ranges::stable_sort(keys, {}, &Key::time);
        return keys;
    }

    // With a rest of 5, the number 2 gives 5 * 1 + 2 = 7 as an offset, 5 * 2 + 0 = 10 as a factor
    // and 5 * 0 + 2 = 2 as an absolute value.
    Key ReadKey(const TrackKind& kind, const Value& data) const {
        Key key;
        // A fresh key has factor 1 and adds nothing, which is the rest value itself.
        if (data.IsScalar() && data.AsText() == "rest") return key;
        if (kind.property == Property::Sprite) {
            key.plus.sprite = loadSprite_(data);
            return key;
        }
        (kind.relation == Relation::Factor ? key.times : key.plus.numbers) = ReadNumbers(kind.property, data);
        if (kind.relation == Relation::Absolute) key.times = Vec3(0);
        return key;
    }

    void ReadEvents(const Value& when, const Value& calls) {
        // "end" bypasses `ReadTime`, which would stretch the clip to the largest float.
        const float time = when.AsText() == "end" ? std::numeric_limits<float>::max() : ReadTime(when);
        for (const Value& call : calls.IsList() ? calls.AsList() : std::vector{calls}) {
            // Just the first blank parts them: "Say hello there" calls Say with "hello there".
            auto [method, argument] = SplitWord(call);
            clip_.events.push_back({time, std::move(method), std::move(argument)});
        }
    }

    // Held by reference, so the loader must outlive the reader; `ReadClip` uses the reader up
    // within one call.
    const SpriteLoader& loadSprite_;
    Ease ease_ = Ease::InOutSine;
    Clip clip_;
};

}  // namespace

Clip ReadClip(const Value& data, const SpriteLoader& loadSprite) {
    return ClipReader(loadSprite).Read(data);
}

}  // namespace engine
