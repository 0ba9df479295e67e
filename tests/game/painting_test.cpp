#include <gtest/gtest.h>

#include "autoplay/player.h"
#include "core/flow/level_manager.h"
#include "core/flow/role_item.h"
#include "core/flow/role_sprite_path.h"
#include "core/rig/draw_dashed_line.h"
#include "core/ui/ui_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/description.h"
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

INSTANTIATE_TEST_SUITE_P(Tools, Painting,
                         testing::Values(PaintingTool{1, "CleansingWipe"}, PaintingTool{2, "airCushion"},
                                         PaintingTool{3, "DiyLipstick"}, PaintingTool{4, "EyebrowPencil"},
                                         PaintingTool{4, "DiyEyeShadow"}));

}  // namespace
}  // namespace autoplay
