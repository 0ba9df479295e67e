#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite_renderer.h"
#include "engine/vocabulary.h"

namespace core {

/// The hint hand: it glides to a point and taps there, or shuttles between two points, pressing from the first to
/// the second as a finger drags, staying there a moment, and lifting on the way back.
class ToolTipHand final : public Component {
public:
    static void Describe(Schema<ToolTipHand>& schema);
    /// A new hint hand in the scene.
    static ToolTipHand& Make();

    void SetToolTip(Vec2 target, bool DontMove = false);
    void SetToolTip(Vec2 toolPoint, Vec2 /*target*/) { SetToolTip(toolPoint); }
    void SetToolTip(Vec2 from, Vec2 to, bool loop);
    /// Moves the point that the hand shuttles back to, as when it follows a tool that is carried.
    void SetOrigin(Vec2 from) { originVec_ = from; }

    bool IsInPlace() const { return isInPlace_; }
    Vec2 Target() const { return tarVec_; }

    void Check(ContentCheck& check) const override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    /// True on arrival.
    bool StepTowards(Vec2 point, float speed);
    void Shuttle();
    void Blink();
    void ShowPressing(bool pressing);
    /// The colour palette shows its own pointer, and this hand gives way to it.
    static bool IsPalettePointing();

    /// The open hand, then the pressing hand.
    std::vector<std::shared_ptr<Sprite>> TipSprite;
    Ref<SpriteRenderer> tipSpr;
    /// Only blinks, where it stands.
    bool isShowClick = false;

    float time_ = 0;
    /// Left of the stay where a drag ends.
    float pause_ = 0;
    bool moveToTar_ = false;
    bool clickMode_ = false;
    bool loopMode_ = false;
    bool isInPlace_ = false;
    Vec2 originVec_{};
    Vec2 tarVec_{};
};

}  // namespace core
