#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "autoplay/player.h"
#include "autoplay/screen_view.h"
#include "core/flow/flat_iron_hair_point.h"
#include "core/flow/level_manager.h"
#include "core/tools/color_disc.h"
#include "core/tools/headwear.h"
#include "core/tools/tool_tip_hand.h"
#include "core/ui/game_panel.h"
#include "core/ui/ui_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "tools/common/style_holders.h"

namespace autoplay {
namespace {

using namespace core;

/// A level whose tools are all played by touch.
struct Salon {
    explicit Salon(int level, std::uint64_t seed = 1) : game({.firstLevel = level, .seed = seed, .fps = 30}) {}

    void PlayTo(const std::string& prompt) {
        player.PlayUntil([&] { return player.PromptName() == prompt; });
    }

    Launched game;
    Player player{game};
};

int ChoiceOn(const std::string& disc) {
    return Customer().GetNode().Find("Trays/" + disc)->Get<ColorDisc>()->ChooseItemId;
}

Node& HairAt(const std::string& path) {
    return *CustomerParts().GetNode().Find("Hair/" + path);
}

TEST(Hair, TheChosenDyeAndStyleLastToThePhotoEvenAfterAMinuteAtTheDisc) {
    const std::array dyes{0x6A, 0x65, 0xB8};  // Their red channels.
    Salon salon(11);
    salon.PlayTo("DyeComb disc");
    salon.player.Wait(60);
    salon.PlayTo("end panel");

    for (int style = 0; style < 3; ++style) {
        Node& front = HairAt("Hair-1/hair-3/Style-" + std::to_string(style + 1) + "/Front");
        EXPECT_EQ(front.IsActiveInScene(), style == ChoiceOn("HairstyleDisc"));
        EXPECT_NEAR(front.Get<SpriteRenderer>()->color.r * 255, dyes.at(ChoiceOn("DyeDisc")), 0.5);
    }
    EXPECT_FALSE(HairAt("Hair-1/hair-2").IsActiveInScene());
    EXPECT_FALSE(HairAt("HairBand").IsActiveInScene());
    EXPECT_TRUE(Customer().headwears.at(0)->ControlTrans->IsActiveInScene()) << "the hairpin";
}

TEST(Hair, PaintStaysOnTheHairUnderItsStrands) {
    Salon salon(7);
    salon.PlayTo("HairPaint");
    const Ref<tools::DIYHairStainItem> style = CustomerParts().GetHair2()->Get<tools::DIYHairItem>()->controlSprite;
    const Bitmap before = style->StainSprite.front()->sprite->texture->Pixels();
    const Bitmap strands = style->FillSprite.front()->sprite->texture->Pixels();
    salon.player.PlayUntil([] { return Customer().usedTool() && Customer().usedTool()->ToolId != 1005; });

    const Bitmap& after = style->StainSprite.front()->sprite->texture->Pixels();
    std::set<int> newReds;
    int spilt = 0;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            const Texel was = before.Row(y)[x];
            const Texel is = after.Row(y)[x];
            if (was.a == 0 && is.a > 0) ++spilt;
            if (was.a > 0 && is.r != was.r) newReds.insert(is.r);
        }
    }
    EXPECT_GE(newReds.size(), 2U);
    EXPECT_EQ(spilt, 0);
    EXPECT_TRUE(style->FillSprite.front()->sprite->texture->Pixels() == strands);
}

/// Whether the drawn hair of this style covers the point, in the back or the front picture.
bool StyleCovers(const tools::DIYHairStainItem& style, Vec2 point) {
    return std::ranges::any_of(style.StainSprite, [&](const Ref<SpriteRenderer>& renderer) {
        const std::optional<Transform> toLocal = renderer->GetNode().ToWorld().Inverse();
        const Vec2 texel = renderer->sprite->LocalToTexel(Vec2(toLocal->Point(Vec3(point, 0))));
        const Bitmap& pixels = renderer->sprite->texture->Pixels();
        const bool inside = texel.x >= 0 && texel.y >= 0 && texel.x < static_cast<float>(pixels.Width()) &&
                            texel.y < static_cast<float>(pixels.Height());
        return inside && pixels.At(static_cast<int>(texel.x), static_cast<int>(texel.y)).a > 0;
    });
}

// Nothing waits on the player while the brush is loaded, but once it is, the hint shows the stroke to make on the
// hair, whichever style the iron made; it goes once the finger has painted a while, and the done button stays.
TEST(HairPaint, TheHintDrawsAStrokeOnTheHairOnceTheBrushIsLoadedAndLeavesTheDoneButton) {
    constexpr float kFrame = 1.0F / 30;
    for (const int level : {7, 14}) {
        SCOPED_TRACE(level);
        Salon salon(level);
        salon.PlayTo("HairPaint");
        const Vec2 from(HairAt("PaintStroke-from").Position());
        const Vec2 to(HairAt("PaintStroke-to").Position());
        for (const Ref<tools::DIYHairStainItem>& style :
             CustomerParts().GetHair2()->Get<tools::DIYHairItem>()->diySprite) {
            EXPECT_TRUE(StyleCovers(*style, from) && StyleCovers(*style, to)) << style->GetNode().Name();
        }

        const Ref<ToolBase> brush = Customer().usedTool();
        const auto hinted = [&] { return brush->Hint() && brush->Hint()->GetNode().IsActiveInScene(); };
        const Ref<Button> done = UIManager::instance->gamePanel->SucBut;
        float unhinted = 0;
        float longest = 0;
        for (float waited = 0; !done->GetNode().IsActiveInScene(); waited += kFrame) {
            ASSERT_LT(waited, 10) << "no done button";
            salon.game.Step(kFrame);
            unhinted = hinted() ? 0 : unhinted + kFrame;
            longest = std::max(longest, unhinted);
        }
        EXPECT_LT(longest, 2.7F);
        ASSERT_TRUE(hinted());
        // The hair sways a little under the hint.
        EXPECT_LT(Distance(brush->Hint()->Target(), to), 0.1F);

        Finger finger;
        const Camera& camera = *Camera::Main();
        finger.Press(camera.WorldToScreen(Vec2(brush->Position())));
        for (int i = 0; i < 60; ++i) {
            finger.MoveTo(camera.WorldToScreen(Lerp(from, to, static_cast<float>(i % 20) / 20)));
            salon.game.Step(kFrame);
        }
        finger.Lift();
        salon.game.Step(kFrame);
        EXPECT_FALSE(hinted());
        EXPECT_TRUE(done->GetNode().IsActiveInScene());
        EXPECT_EQ(brush->State(), ToolState::Using);
    }
}

/// Finds a part of the iron by its name.
Ref<Node> PartOfTheIron(Node& node, std::string_view name) {
    if (node.Name() == name) return node;
    for (const auto& child : node.Children()) {
        if (const Ref<Node> found = PartOfTheIron(*child, name)) return found;
    }
    return nullptr;
}

/// The flat iron is in the player's hand and at work.
bool Ironing() {
    const Ref<ToolBase> tool =
        LevelManager::instance && LevelManager::instance->roleItem ? Customer().usedTool() : nullptr;
    return tool && tool->GetNode().Name() == "FlatIron" && tool->State() == ToolState::Using;
}

TEST(FlatIron, AHairPointUnderTheHingeIsIronedAsWellAsOneBetweenThePlates) {
    constexpr float kFrame = 1.0F / 60;
    Launched game({.firstLevel = 7, .size = {540, 960}});
    Player player{game};
    player.PlayUntil(Ironing);
    player.Wait(kFrame);
    Node& iron = Customer().usedTool()->GetNode();
    const Ref<Node> hinge = PartOfTheIron(iron, "Hinge");
    ASSERT_TRUE(hinge);

    // The hand holds the iron by its hinge: a person who brings that onto a dashed circle irons the hair there,
    // though the iron stands at the middle of its plates, out of reach.
    Finger finger;
    const Camera& camera = *Camera::Main();
    finger.Press(Vec2(Global<Screen>().size) * 0.5F);
    for (int i = 0; i < 30; ++i) game.Step(kFrame);
    const Refs<FlatIronHairPoint>& points = CustomerParts().FlatIronHairPoint;
    const auto open = std::ranges::find_if(points, [](const auto& point) { return !point->isSuc; });
    ASSERT_NE(open, points.end());
    const Node& point = (*open)->GetNode();
    finger.MoveTo(finger.Position() + camera.WorldToScreen(point.Position()) - camera.WorldToScreen(hinge->Position()));
    game.Step(kFrame);
    ASSERT_GT(Distance(Vec2(iron.Position()), Vec2(point.Position())), 1.5F);
    EXPECT_LT(Distance(Vec2(hinge->Position()), Vec2(point.Position())), 0.2F);
    EXPECT_TRUE((*open)->isSuc);

    // Then the player irons the rest the usual way, between the plates.
    for (const Ref<FlatIronHairPoint>& next : points) {
        if (next->isSuc) continue;
        finger.MoveTo(finger.Position() + camera.WorldToScreen(next->GetNode().Position()) -
                      camera.WorldToScreen(iron.Position()));
        game.Step(kFrame);
        EXPECT_TRUE(next->isSuc);
    }
    finger.Lift();
    for (int i = 0; i < 150; ++i) game.Step(kFrame);
    EXPECT_EQ(iron.Get<ToolBase>()->State(), ToolState::Used);
}

/// The sorting layers of the headwear's pictures, each once.
std::set<SortingLayer> LayersOf(const Headwear& headwear) {
    std::set<SortingLayer> layers;
    for (const auto& renderer : headwear.GetNode().GetAllInChildren<SpriteRenderer>()) layers.insert(renderer->layer);
    return layers;
}

TEST(Headwear, ACrownSetAsideLiesUnderTheHandsAndIsTakenUpAgainOverThem) {
    Salon salon(14, 3);
    salon.player.PlayUntil(Ironing);
    const Headwear& crown = *Customer().headwears.at(0);
    ASSERT_EQ(crown.state(), HeadWearState::isRemove);
    EXPECT_EQ(LayersOf(crown), std::set{SortingLayer::Tool});

    // Lying on the table's edge, it is not taken for the tool that the hand carries.
    const Vec2 seen = Camera::Main()->WorldToScreen(crown.GetNode().Position());
    const ScreenView view = LookAtScreen();
    ASSERT_FALSE(view.heldThings.empty());
    for (const SeenHeld& thing : view.heldThings) {
        EXPECT_GT(Distance(thing.rect.Centre(), seen), 0.1F * view.size.x) << "the crown is seen held";
    }

    salon.PlayTo("put back Hat");
    EXPECT_EQ(LayersOf(crown), std::set{SortingLayer::UI});
}

TEST(Headwear, AHatPutBackBeforeTheNextTrayArrivesStillLeadsToTheDress) {
    Salon salon(4);
    salon.PlayTo("put back Hat");
    // The hat jumps to one unit above the finger, so a touch on the forehead is enough.
    const Headwear& hat = *Customer().headwears.at(0);
    const Vec2 forehead = Camera::Main()->WorldToScreen(hat.tarPos - Vec2(0, 1));
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Held, TouchPhase::Held, TouchPhase::Ended}) {
        Global<Input>().Report(0, phase, forehead);
        salon.game.Step(0.03F);
    }
    ASSERT_EQ(hat.state(), HeadWearState::isPuton);

    salon.player.Wait(3);
    EXPECT_EQ(Customer().clothings.at(0)->state(), HeadWearState::remove);
    salon.PlayTo("Dress");
}

// Mira's tiara sheds its jewel on the table, and the jewel goes back in first. The hint shows that drag alone, and a
// jewel let go short of its slot goes back to where it lay with the hint showing the way from there again: it used to
// stay wherever it was let go, with no hint at all, and the hint's loop went on to the head from the jewel's old place.
// While the jewel is carried the hint makes way for it, and a ring on the slot says where it goes.
TEST(Headwear, AJewelLetGoShortOfItsSlotGoesBackAndTheHintShowsThatDragAlone) {
    Salon salon(13);
    salon.PlayTo("put back Part");
    Headwear& hat = *Customer().headwears.at(0);
    Node& jewel = *hat.ControlTrans;
    const auto& way = *hat.returnWay;
    salon.player.Wait(1);
    const Vec3 home = jewel.Position();
    EXPECT_TRUE(way.IsPlaying("Fit"));

    const Camera& camera = *Camera::Main();
    Vec2 finger = camera.WorldToScreen(home);
    Global<Input>().Report(0, TouchPhase::Began, finger);
    salon.game.Step(0.03F);
    for (int step = 0; step < 10; ++step) {
        finger += Vec2(12, -8);
        Global<Input>().Report(0, TouchPhase::Held, finger);
        salon.game.Step(0.03F);
    }
    EXPECT_FALSE(way.GetNode().IsActiveInScene()) << "the hint makes way while the jewel is carried";
    ASSERT_TRUE(hat.controlTarget);
    EXPECT_TRUE(hat.controlTarget->IsActiveInScene()) << "nothing says where the carried jewel goes";
    EXPECT_LT(Distance(Vec2(hat.controlTarget->LocalPosition()), hat.controlTarPos), 0.01F);
    EXPECT_GT(Distance(jewel.Position(), home), 0.5F);
    Global<Input>().Report(0, TouchPhase::Ended, finger);
    salon.game.Step(0.03F);
    EXPECT_FALSE(hat.controlTarget->IsActiveInScene()) << "the ring stays with the hint back";
    salon.player.Wait(1);
    // Back where it lay, give or take the tiara's wobble on the table.
    EXPECT_LT(Distance(jewel.Position(), home), 0.2F);
    EXPECT_TRUE(hat.Control);
    EXPECT_TRUE(way.GetNode().IsActiveInScene());
    EXPECT_TRUE(way.IsPlaying("Fit"));

    salon.player.PlayUntil([&] { return !hat.Control; });
    EXPECT_FALSE(hat.controlTarget->IsActiveInScene()) << "the ring outlives the jewel's fitting";
    salon.player.Wait(0.5F);
    EXPECT_TRUE(way.IsPlaying("Drag")) << "with the jewel in, the hint shows the tiara going on";
    salon.PlayTo("Dress");
}

}  // namespace
}  // namespace autoplay
