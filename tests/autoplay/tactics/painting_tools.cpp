/*
 * Plays the tools that paint a texture by rubbing rows over their stains. Painting holds the route
 * and hands out one stroke a frame, and its lap count tells the tactics when to change colour or
 * finish. The tactics keep that state inside their closures, so each use of a tool starts from lap
 * 0. The constants at the end register them by tool class.
 */
#include "autoplay/tactic.h"
#include "core/flow/level_manager.h"
#include "tools/common/texture_painter.h"
#include "tools/makeup/diy_eye_shadow.h"

namespace autoplay {
namespace {

/// Rubs over whatever the tool paints, once it is ready to.
class Painting {
public:
    Painting(ToolBase& tool, float rowGap) : tool_(tool), rowGap_(rowGap) {}

    bool CanStart() const { return tool_.State() == ToolState::Using && Painter().IsPrepared(); }
    int Laps() const { return scrub_ ? scrub_->Laps() : 0; }

    Intent Next() {
        if (!CanStart()) return FollowHint(tool_);
        // The route is laid once, on the first frame that painting can start, and then kept:
        // building it again would reset the lap count.
        if (!scrub_) {
            Refs<Node> sprites;
            for (const tools::PixelsInfo& stain : Painter().Stains()) sprites.push_back(stain.OpSprite);
            scrub_.emplace(sprites, rowGap_);
        }
        return Carry(tool_.GetNode(), scrub_->Next(tool_.Position()));
    }

private:
    const tools::TexturePainter& Painter() const { return dynamic_cast<const tools::TexturePainter&>(tool_); }

    ToolBase& tool_;
    float rowGap_;
    std::optional<Scrub> scrub_;
};

/// Paints everything, every other time goes over it again in a colour from the palette, and presses done.
Tactic PaintFreely(ToolBase& tool, Random& random, float rowGap, const char* swatch) {
    const int laps = random.Int(1, 2);
    return [painting = Painting(tool, rowGap), laps, swatch]() mutable {
        // With `laps` at 1 this ends the painting after one pass, and the swatch below is not
        // tapped. While no Done button can be tapped, rubbing goes on.
        if (painting.Laps() >= laps) {
            if (const auto done = TapButton("Done")) return *done;
        } else if (painting.Laps() == 1) {
            const auto tap = TapButton(swatch);
            // An active "choose" marks the swatch as already picked; without this test the tactic
            // would tap it every frame of the second lap and not paint.
            if (tap && !tap->grab->Find("choose")->IsActive()) return *tap;
        }
        return painting.Next();
    };
}

Tactic EyeShadow(ToolBase& tool, Random& random) {
    const auto& brush = dynamic_cast<const tools::DiyEyeShadow&>(tool);
    // Picked once for each use, so the brush heads for the same pan whenever it needs colour
    // again.
    const Ref<SpriteRenderer> pan = brush.boxColors[random.Index(brush.boxColors.size())];
    return [&tool, &brush, pan, paint = PaintFreely(tool, random, 0.3F, "Swatch-5")] {
        return brush.NeedsColor() ? Carry(tool.GetNode(), pan->GetNode().Position()) : paint();
    };
}

Tactic Pencil(ToolBase& tool, Random& random) {
    if (tool.EasyMode) return [&tool] { return FollowHint(tool); };
    return PaintFreely(tool, random, 0.12F, "Swatch-8");
}

/// Paints the hair in one colour and its ends in another.
Tactic HairPaint(ToolBase& tool, Random& /*random*/) {
    // The height of the brush's unbroken middle.
    constexpr float kRowGap = 1.4F;
    constexpr float kEndsBelowNose = 1;
    return [&tool, painting = Painting(tool, kRowGap)]() mutable {
        // Checked here as well as in Next, since the goal of a hint intent is no painting waypoint
        // and must not choose a swatch.
        if (!painting.CanStart()) return FollowHint(tool);
        const Intent stroke = painting.Next();
        if (painting.Laps() > 0) return TapButton("Done").value_or(Rest());
        // With the trigger point at a height of 3, waypoints below 2 take Swatch-5 and the others
        // Swatch-4. A tap replaces the stroke for that frame, but the waypoint stays until the tip
        // reaches it.
        const float ends = core::CustomerParts().getHairTriggerPoint(2)->Position().y - kEndsBelowNose;
        const auto swatch = TapButton(stroke.goal.y < ends ? "Swatch-5" : "Swatch-4");
        return swatch && !swatch->grab->Find("choose")->IsActive() ? *swatch : stroke;
    };
}

const TacticFor kEyeShadow("DiyEyeShadow", EyeShadow);
const TacticFor kPencil("EyebrowPencil", Pencil);
const TacticFor kLipstick("DiyLipstick",
                          [](ToolBase& tool, Random& random) { return PaintFreely(tool, random, 0.3F, "Swatch-4"); });
const TacticFor kHairPaint("HairDyeScript", HairPaint);
const TacticFor kCushion("airCushion", [](ToolBase& tool, Random&) {
    return [painting = Painting(tool, 0.7F)]() mutable { return painting.Next(); };
});

}  // namespace
}  // namespace autoplay
