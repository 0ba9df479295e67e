#pragma once

#include "engine/vocabulary.h"

namespace core {

/// What holds for the whole level scene.
class GameManager final : public Component {
public:
    static void Describe(Schema<GameManager>& schema);

    static inline Ref<GameManager> instance;

    /// The scene is laid out for video. A customer has a flag of her own.
    bool isVideo = false;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace core
