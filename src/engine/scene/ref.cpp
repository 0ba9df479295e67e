/*
 * Gives each object a slot, the last freed one first, and raises the slot's generation on death so
 * that old references read as empty.
 */
#include "engine/scene/ref.h"

#include "engine/base/errors.h"

namespace engine {

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(0);
    }
    slot_ = freeSlots.back();
    freeSlots.pop_back();
}

Object::~Object() {
    ++generations[slot_];
    freeSlots.push_back(slot_);
}

void ThrowEmptyRef() {
    throw Fault("an empty reference was used");
}

}  // namespace engine
