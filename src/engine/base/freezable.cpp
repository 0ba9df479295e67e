#include "engine/base/freezable.h"

#include <utility>

namespace engine {
namespace {

/// Data goes untouched for this long, on the game's clock, before it is compressed or let go.
constexpr double kSecondsTouchedKept = 5;

}  // namespace

bool Freezable::FreezeUntouched(double now) {
    bool froze = false;
    std::erase_if(Thawed(), [&](Freezable* freezable) {
        if (std::exchange(freezable->touched_, false)) freezable->lastTouched_ = now;
        if (now - freezable->lastTouched_ < kSecondsTouchedKept) return false;
        freezable->Freeze();
        freezable->thawed_ = false;
        froze = true;
        return true;
    });
    return froze;
}

Freezable::~Freezable() {
    if (thawed_) Thawed().erase(this);
}

void Freezable::Touch() {
    touched_ = true;
    if (!std::exchange(thawed_, true)) Thawed().insert(this);
}

std::unordered_set<Freezable*>& Freezable::Thawed() {
    thread_local std::unordered_set<Freezable*> thawed;
    return thawed;
}

}  // namespace engine
