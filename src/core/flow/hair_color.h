#pragma once

#include "engine/vocabulary.h"

namespace engine {
struct Sprite;
}

namespace core {

/// A hair sprite that can be dyed.
class HairColor final : public Component {
public:
    static void Describe(Schema<HairColor>& schema);

    /// Counts this frame's time. True once, after a second in all.
    bool AddProgress();
    void SetHairColor(Color color);
    /// Shows that entry of `HairSprite`.
    void SetHairColor(int id);

    /// The dye tools' own note; it changes nothing on screen.
    bool DyeTheHair = false;
    std::vector<std::shared_ptr<Sprite>> HairSprite;
    bool isSuc = false;
    float Progress = 0;

private:
    void OnFirstFrame() override { DyeTheHair = false; }
};

}  // namespace core
