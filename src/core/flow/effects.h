#pragma once

#include "engine/vocabulary.h"

namespace core {

/// Moves an effect, if there is one, and switches it on.
inline void ShowAt(Ref<Node> effect, Vec3 position) {
    if (!effect) return;
    effect->SetPosition(position);
    effect->SetActive(true);
}

/// The same, from its beginning even if it is on.
inline void RestartAt(Ref<Node> effect, Vec3 position) {
    SetActiveIfSet(effect, false);
    ShowAt(effect, position);
}

}  // namespace core
