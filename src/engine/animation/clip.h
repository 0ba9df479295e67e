#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/base/value.h"

namespace engine {

struct Sprite;

/// What a track drives. The last three switch at their keys; the others glide between them.
enum class Property { Position, Depth, Rotation, Scale, Tint, Alpha, Sprite, Order, Active };

inline bool Switches(Property property) {
    return property >= Property::Sprite;
}

/// The value of any property: up to three numbers, or a sprite.
struct PropertyValue {
    Vec3 numbers{};
    std::shared_ptr<Sprite> sprite{};

    bool operator==(const PropertyValue&) const = default;
};

/// A key stands for `rest * times + plus`, which covers absolute values, offsets and factors alike.
struct Key {
    float time = 0;
    Ease ease = Ease::InOutSine;
    Vec3 times{1};
    PropertyValue plus;

    PropertyValue From(const PropertyValue& rest) const;
};

/// The keys of one property of one node, in order of time. There is at least one.
struct Track {
    Value path;
    Property property = Property::Position;
    std::vector<Key> keys;

    PropertyValue Sample(float time, const PropertyValue& rest) const;
};

struct ClipEvent {
    float time = 0;
    Value method;
    /// Null for none.
    Value argument;
};

/// A piece of motion as docs/animation.md describes it. It never changes, so copies of a node share it.
struct Clip {
    static constexpr float kDefaultFade = 0.12F;

    float length = 0;
    bool loop = false;
    bool keep = false;
    float fade = kDefaultFade;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

using SpriteLoader = std::function<std::shared_ptr<Sprite>(const Value& name)>;

/// Throws a `ContentError` at any key that a clip doesn't have.
Clip ReadClip(const Value& data, const SpriteLoader& loadSprite);

}  // namespace engine
