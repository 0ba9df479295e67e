/*
 * Computes a property's value at a moment from the keys around it and the rest value.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {

PropertyValue Key::From(const PropertyValue& rest) const {
    return {rest.numbers * times + plus.numbers, plus.sprite ? plus.sprite : rest.sprite};
}

PropertyValue Track::Sample(float time, const PropertyValue& rest) const {
    // Finds the first key later than `time`, so of keys at the same time the last counts, and the
    // division below is never by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key, the value glides from rest at time 0.
    static const Key kRestAtStart;
    const Key& last = next == keys.begin() ? kRestAtStart : *std::prev(next);
    PropertyValue value = last.From(rest);
    if (next != keys.end() && !Switches(property)) {
        const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
        value.numbers += (next->From(rest).numbers - value.numbers) * share;
    }
    return value;
}

}  // namespace engine
