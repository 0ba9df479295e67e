#include <gtest/gtest.h>

#include <set>

#include "autoplay/player.h"
#include "autoplay/screen_view.h"
#include "core/flow/level_manager.h"
#include "core/flow/role_item.h"
#include "core/flow/role_sprite_path.h"
#include "core/rig/camera_restricted_area.h"
#include "core/rig/draw_dashed_line.h"
#include "core/tools/tool_tip_hand.h"
#include "core/ui/color_disc_script.h"
#include "core/ui/game_panel.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "game/play_up_to.h"
#include "tools/common/area_tool.h"
#include "tools/common/texture_painter.h"

namespace autoplay {
namespace {

using namespace core;

struct PaintingTool {
    int level;
    const char* toolClass;
};

void PrintTo(const PaintingTool& tool, std::ostream* out) {
    *out << tool.toolClass << tool.level;
}

/// Plays a level until its painting tool has changed a texture. The textures are kept, as the asset cache would
/// otherwise drop them with the scene and hide any paint left behind.
struct Painting : testing::TestWithParam<PaintingTool> {
    void SetUp() override {
        player.PlayUntil([] { return Painter() != nullptr && Painter()->IsPrepared(); });
        std::vector<Bitmap> prepared;
        for (const tools::PixelsInfo& stain : Painter()->Stains()) {
            textures.push_back(stain.main_tex);
            prepared.push_back(stain.main_tex->Pixels());
        }
        player.PlayUntil([&] { return textures.at(0)->Pixels() != prepared.at(0); });
    }

    static const tools::TexturePainter* Painter() {
        const Ref<ToolBase> tool = TrayHolder() ? TrayHolder()->usedTool() : nullptr;
        if (!tool || tool->Type().name != GetParam().toolClass) return nullptr;
        return dynamic_cast<const tools::TexturePainter*>(tool.Get());
    }

    bool IsAsShipped() const {
        return std::ranges::all_of(textures, [](const std::shared_ptr<Texture>& texture) {
            return texture->Pixels() == Texture::Load(Global<Assets>(), texture->Name())->Pixels();
        });
    }

    Launched game{{.firstLevel = GetParam().level, .fps = 30}};
    Player player{game};
    std::vector<std::shared_ptr<Texture>> textures;
};

TEST_P(Painting, IsUndoneByARestartInMidStroke) {
    ASSERT_FALSE(IsAsShipped());
    const Ref<RoleItem> customer = TrayHolder();
    UIManager::instance->RestartLevel();
    player.PlayUntil([&customer] { return !customer; });
    EXPECT_TRUE(IsAsShipped());
}

TEST_P(Painting, IsUndoneByTheNextLevel) {
    player.PlayLevel();
    EXPECT_TRUE(IsAsShipped());
}

// Colouring in has no end of its own, so the pencil shows when a brow is done: its frame goes and the hint moves on to
// the other, and with both done the hint goes too while the pencil waits for the done button.
TEST(BrowPencil, ShowsEachBrowDoneAndThenLeavesOnlyTheDoneButton) {
    for (const int level : {4, 11}) {
        Launched game{{.firstLevel = level, .fps = 30}};
        Player player{game};
        player.PlayUntil([] {
            const Ref<ToolBase> tool = TrayHolder() ? TrayHolder()->usedTool() : nullptr;
            return tool && tool->Type().name == "EyebrowPencil" && tool->State() == ToolState::Using;
        });
        const Ref<ToolBase> pencil = TrayHolder()->usedTool();
        const auto& brows = dynamic_cast<const tools::AreaTool&>(*pencil).Areas();
        ASSERT_EQ(brows.size(), 2U);
        const auto framed = [&](std::size_t i) { return brows[i].dashedLine->IsShown(); };
        player.PlayUntil([&] { return framed(0) && framed(1); });
        bool bothDoneWhileUsing = false;
        int hintThere = 0;
        int hintElsewhere = 0;
        player.PlayUntil([&] {
            if (pencil->State() != ToolState::Using) return true;
            if (framed(0) != framed(1)) {
                const tools::Dirt_Face& open = framed(0) ? brows[0] : brows[1];
                // The hint makes way while the pencil is held; wherever it shows, it is on the brow left to do.
                if (pencil->Hint() && pencil->Hint()->GetNode().IsActive()) {
                    const bool there = Distance(pencil->Hint()->Target(), open.Position()) < 0.1F;
                    (there ? hintThere : hintElsewhere) += 1;
                }
            }
            if (!framed(0) && !framed(1)) {
                bothDoneWhileUsing = true;
                EXPECT_FALSE(pencil->Hint() && pencil->Hint()->GetNode().IsActive()) << "level " << level;
                return true;
            }
            return false;
        });
        EXPECT_TRUE(bothDoneWhileUsing) << "level " << level;
        EXPECT_GT(hintThere, 0) << "level " << level;
        EXPECT_EQ(hintElsewhere, 0) << "level " << level;
    }
}

// The lips that the gloss paints are framed from when the palette opens until they are painted, when the done button
// is what is left to press.
TEST(LipGloss, FramesTheLipsWhileThereIsPaintingLeft) {
    Launched game{{.firstLevel = 3, .fps = 30}};
    Player player{game};
    const auto gloss = [] {
        const Ref<ToolBase> tool = TrayHolder() ? TrayHolder()->usedTool() : nullptr;
        return tool && tool->Type().name == "DiyLipstick" ? tool : nullptr;
    };
    player.PlayUntil([&] {
        const Ref<ToolBase> tool = gloss();
        return tool && dynamic_cast<const tools::TexturePainter&>(*tool).IsPrepared();
    });
    const Ref<ToolBase> tool = gloss();
    const DrawDashedLine& frame = *CustomerParts().Mouse.at(1)->Get<DrawDashedLine>();
    EXPECT_TRUE(frame.IsShown());
    player.PlayUntil([&] { return tool->State() == ToolState::Used; });
    EXPECT_FALSE(frame.IsShown());
}

// The palette comes up over the table. A gloss left down there, or let go of over the palette, would be hidden under it
// with nothing to say where it went: it comes up above the palette, in a tall window and in a wide one.
TEST(LipGloss, ComesUpFromUnderThePalette) {
    for (const Int2 size : {Int2(540, 960), Int2(1280, 720)}) {
        SCOPED_TRACE(size.x);
        Launched game{{.firstLevel = 7, .fps = 30, .size = size}};
        Player player{game};
        const Ref<ToolBase> gloss = PlayUpTo(player, "DiyLipstick");
        const Node& palette = UIManager::instance->gamePanel->colorDisc->GetNode();
        player.PlayUntil([&] { return gloss->State() == ToolState::Using && palette.IsActive(); });
        player.Wait(1);
        const auto paletteTop = [&] {
            const std::optional<Placement> placed = Placement::Of(palette);
            return placed->OnScreen(placed->rect).max.y;
        };
        const auto onScreen = [&] { return Camera::Main()->WorldToScreen(gloss->Position()); };
        ASSERT_GT(onScreen().y, paletteTop());
        gloss->GetNode().SetPosition({Camera::Main()->ScreenToWorld(Vec2(onScreen().x, paletteTop() / 2)), -3});
        player.Wait(1);
        EXPECT_GT(onScreen().y, paletteTop());
        EXPECT_LT(onScreen().y, static_cast<float>(size.y) * 0.8F) << "it stays clear of the buttons at the top";
        player.PlayUntil([&] { return gloss->State() == ToolState::Used; });
        player.Wait(1);
        EXPECT_FALSE(
            CameraRestrictedArea::IsCovered(Camera::Main()->ScreenToWorld(Vec2(Global<Screen>().size.x / 2, 1))))
            << "the table is free again once the palette has gone";
    }
}

// The open texels of a painted sprite within a ninth of the picture of where a point of the world lies on it.
int OpenAbout(const tools::PixelsInfo& sprite, Vec2 at) {
    const Vec2 size = sprite.OpSprite->Get<SpriteRenderer>()->Bounds().Size();
    const Vec2 texels = sprite.main_tex->Size();
    const Int2 centre((at - Vec2(sprite.OpSprite->Position()) + size / 2.0F) * texels / size);
    const int reach = sprite.main_tex->Width() / 9;
    int open = 0;
    for (int y = centre.y - reach; y <= centre.y + reach; ++y) {
        for (int x = centre.x - reach; x <= centre.x + reach; ++x) open += sprite.IsOpen({x, y}) ? 1 : 0;
    }
    return open;
}

/// Plays on until the painting tool is done, and counts how often its hint moved meanwhile: each time to where more of
/// its sprite of this index is open.
int HintMovesToMoreOpen(Player& player, const ToolBase& tool, std::size_t sprite) {
    const auto& painter = dynamic_cast<const tools::TexturePainter&>(tool);
    const auto openAbout = [&](Vec2 at) { return OpenAbout(painter.Stains().at(sprite), at); };
    std::optional<Vec2> first;
    int moves = 0;
    player.PlayUntil([&] {
        if (tool.State() != ToolState::Using || !tool.Hint() || painter.Stains().size() <= sprite) {
            return tool.State() == ToolState::Used;
        }
        const Vec2 target = tool.Hint()->Target();
        if (!first) first = target;
        if (Distance(target, *first) > 0.1F) {
            ++moves;
            EXPECT_GT(openAbout(target), openAbout(*first));
            first = target;
        }
        return false;
    });
    return moves;
}

// The last of the gloss's bar is strips of bare lip in a cream that is hard to tell from her teeth, worst in a wide
// window where the lips are drawn small: nearly done, the hint moves from the middle of the lips to where more is left.
TEST(LipGloss, NearlyDoneItPointsWhereMostLipIsLeft) {
    for (const int level : {3, 14}) {
        SCOPED_TRACE(level);
        Launched game({.firstLevel = level, .fps = 30, .size = {1280, 720}});
        Player player(game);
        const Ref<ToolBase> gloss = PlayUpTo(player, "DiyLipstick");
        EXPECT_GT(HintMovesToMoreOpen(player, *gloss, 1), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, Painting,
                         testing::Values(PaintingTool{1, "CleansingWipe"}, PaintingTool{2, "airCushion"},
                                         PaintingTool{3, "DiyLipstick"}, PaintingTool{4, "EyebrowPencil"},
                                         PaintingTool{4, "DiyEyeShadow"}));

// While a painting tool works, its hint hand points where to paint and the palette's own pointer asks for a colour: a
// person who saw both at once had two hands pointing at two things. Once the finger rests, the palette's pointer asks
// once and the tool's hint waits meanwhile; then the hint shows where to paint again.
TEST(Palette, OneHandPointsAtATime) {
    for (const PaintingTool tool : {PaintingTool{3, "DiyLipstick"}, PaintingTool{4, "EyebrowPencil"},
                                    PaintingTool{4, "DiyEyeShadow"}, PaintingTool{7, "HairDyeScript"}}) {
        SCOPED_TRACE(tool.toolClass);
        Launched game({.firstLevel = tool.level, .fps = 30});
        Player player(game);
        const Ref<ToolBase> painter = PlayUpTo(player, tool.toolClass);
        const Ref<ColorDiscScript> palette = UIManager::instance->gamePanel->colorDisc;
        std::size_t mostHands = 0;
        bool askedForAColour = false;
        bool hintAfterwards = false;
        const auto look = [&] {
            const ScreenView view = LookAtScreen();
            const auto drawn = [&](std::string_view picture) {
                return std::ranges::count_if(view.drawn,
                                             [&](const Drawn& each) { return each.picture.starts_with(picture); });
            };
            mostHands = std::max(mostHands, static_cast<std::size_t>(drawn("hint/") + drawn("ui/tap-")));
            hintAfterwards = hintAfterwards || (askedForAColour && !palette->IsPointing() && drawn("hint/") > 0);
            askedForAColour = askedForAColour || palette->IsPointing();
            return !painter || painter->State() == ToolState::Used;
        };
        player.PlayUntil([&] { return look() || palette->GetNode().IsActiveInScene(); });
        // The player stops a moment as the palette comes up, to look it over.
        for (int frame = 0; frame < 90; ++frame) {
            player.Wait(1.0F / 30);
            look();
        }
        player.PlayUntil(look);
        EXPECT_EQ(mostHands, 1U);
        EXPECT_TRUE(askedForAColour);
        EXPECT_TRUE(hintAfterwards);
    }
}

// The blotches all count towards one bar, which fills only once most of each of them is patted: the hint and the frame
// go on from a blotch that is covered to one that is not, and never stay on a covered one while another waits.
TEST(CoverCushion, LeadsFromEachCoveredBlotchToOneStillToPat) {
    for (const int level : {4, 9}) {
        Launched game({.firstLevel = level, .fps = 30});
        Player player(game);
        const Ref<ToolBase> cushion = PlayUpTo(player, "airCushion");
        const auto& painter = dynamic_cast<const tools::TexturePainter&>(*cushion);
        const auto covered = [](const tools::PixelsInfo& stain) {
            return static_cast<float>(stain.currentFilling) >= 0.85F * static_cast<float>(stain.AllFilling);
        };
        std::set<std::string> pointedAt;
        int onACoveredOne = 0;
        int framedAway = 0;
        player.PlayUntil([&] {
            const std::vector<tools::PixelsInfo>& stains = painter.Stains();
            if (cushion->State() != ToolState::Using || !cushion->Hint() || stains.empty()) {
                return cushion->State() == ToolState::Used;
            }
            const auto& pointed = *std::ranges::min_element(stains, {}, [&](const tools::PixelsInfo& stain) {
                return Distance(Vec2(stain.OpSprite->Position()), cushion->Hint()->Target());
            });
            pointedAt.insert(pointed.OpSprite->Name());
            float done = 0;
            float all = 0;
            for (const tools::PixelsInfo& stain : stains) {
                done += static_cast<float>(stain.currentFilling);
                all += static_cast<float>(stain.AllFilling);
            }
            const bool waits = done < 0.85F * all;
            onACoveredOne += waits && covered(pointed) ? 1 : 0;
            const auto framedElsewhere = [&](const tools::Dirt_Face& area) {
                return area.Dirt != pointed.OpSprite && area.dashedLine && area.dashedLine->IsShown();
            };
            framedAway += std::ranges::any_of(dynamic_cast<const tools::AreaTool&>(*cushion).Areas(), framedElsewhere);
            return false;
        });
        EXPECT_GT(pointedAt.size(), 1U) << "level " << level;
        EXPECT_EQ(onACoveredOne, 0) << "level " << level;
        EXPECT_EQ(framedAway, 0) << "level " << level << ": a frame drawn about a blotch that the hint is not on";
    }
}

// In easy mode the puff flies to each blotch by itself, and that blotch is framed: a puff dragged off it used to leave
// nothing on the screen to say where it worked.
TEST(CoverCushion, InEasyModeFramesTheBlotchThatThePuffFliesTo) {
    Launched game({.firstLevel = 14, .fps = 30});
    Player player(game);
    const Ref<ToolBase> cushion = PlayUpTo(player, "airCushion");
    const auto& areas = dynamic_cast<const tools::AreaTool&>(*cushion).Areas();
    const auto& painter = dynamic_cast<const tools::TexturePainter&>(*cushion);
    const auto waits = [&] {
        float done = 0;
        float all = 0;
        for (const tools::PixelsInfo& stain : painter.Stains()) {
            done += static_cast<float>(stain.currentFilling);
            all += static_cast<float>(stain.AllFilling);
        }
        return all > 0 && done < 0.85F * all;
    };
    int framesUnframed = 0;
    int framesSeen = 0;
    player.PlayUntil([&] {
        if (cushion->State() == ToolState::Used) return true;
        if (cushion->State() != ToolState::Using || !waits()) return false;
        const auto framed = std::ranges::count_if(
            areas, [](const tools::Dirt_Face& area) { return area.dashedLine && area.dashedLine->IsShown(); });
        ++framesSeen;
        framesUnframed += framed == 0 ? 1 : 0;
        EXPECT_LE(framed, 1);
        return false;
    });
    EXPECT_GT(framesSeen, 0);
    EXPECT_EQ(framesUnframed, 0);
}

// The last of the foundation's bar is bits of bare skin that a player cannot tell from the rest: once the bar is nearly
// full, the hint leaves the middle of the face for where more of them are left.
TEST(CushionFoundation, NearlyDoneItPointsWhereMostSkinIsLeft) {
    Launched game({.firstLevel = 2, .fps = 30});
    Player player(game);
    const Ref<ToolBase> cushion = PlayUpTo(player, "airCushion");
    EXPECT_GT(HintMovesToMoreOpen(player, *cushion, 0), 0);
}

// The palette's painting never ends by itself: once both lids have colour enough, the bar is full and the hint and the
// frames leave the done button as what is left to do, while the lids still unpainted keep them.
TEST(ShadowPalette, LeavesTheDoneButtonAloneOnceBothLidsHaveColour) {
    for (const int level : {4, 13}) {
        Launched game({.firstLevel = level, .fps = 30});
        Player player(game);
        const Ref<ToolBase> brush = PlayUpTo(player, "DiyEyeShadow");
        const gamePanel& panel = *UIManager::instance->gamePanel;
        bool leftToDone = false;
        int cuesOnAPaintedLid = 0;
        player.PlayUntil([&] {
            if (brush->State() == ToolState::Using && panel.barObj->IsActive()) {
                const auto& lids = dynamic_cast<const tools::AreaTool&>(*brush).Areas();
                const bool framed = std::ranges::any_of(
                    lids, [](const tools::Dirt_Face& lid) { return lid.dashedLine && lid.dashedLine->IsShown(); });
                const bool full = panel.barImage->fillAmount >= 1;
                leftToDone = leftToDone || (full && !framed && !brush->Hint());
                cuesOnAPaintedLid += full && (framed || brush->Hint()) ? 1 : 0;
            }
            return brush->State() == ToolState::Used;
        });
        EXPECT_TRUE(leftToDone) << "level " << level;
        EXPECT_EQ(cuesOnAPaintedLid, 0) << "level " << level;
    }
}

}  // namespace
}  // namespace autoplay
