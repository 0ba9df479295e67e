#pragma once

#include "engine/animation/clip_player.h"
#include "engine/vocabulary.h"

namespace tools {

/// Little hairs that keep falling from a brow for as long as this node is shown.
class EyebrowEffect final : public Component {
public:
    static void Describe(Schema<EyebrowEffect>& schema);

private:
    void OnEnable() override { ShowEffect(); }
    void ShowEffect();
    Routine StartEffect(Ref<ClipPlayer> tran, float time);

    /// The hairs, each with the clip "EyebrowEffect".
    Refs<ClipPlayer> effectAni;
    /// Where each hair starts, kept so that hairs stopped in mid-fall don't sink further with every showing.
    std::vector<Vec3> starts_;
};

}  // namespace tools
