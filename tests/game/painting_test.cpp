#include <gtest/gtest.h>

#include "autoplay/player.h"
#include "core/flow/role_item.h"
#include "core/rig/draw_dashed_line.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/description.h"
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

INSTANTIATE_TEST_SUITE_P(Tools, Painting,
                         testing::Values(PaintingTool{1, "CleansingWipe"}, PaintingTool{2, "airCushion"},
                                         PaintingTool{3, "DiyLipstick"}, PaintingTool{4, "EyebrowPencil"},
                                         PaintingTool{4, "DiyEyeShadow"}));

}  // namespace
}  // namespace autoplay
