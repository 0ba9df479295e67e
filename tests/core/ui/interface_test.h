#pragma once

#include "core/data/game_data.h"
#include "core/events/action_tool.h"
#include "core/register.h"
#include "core/ui/localization.h"
#include "core/ui/ui_manager.h"
#include "engine/input/input.h"
#include "engine/register.h"
#include "engine/scene/prefab.h"
#include "support/test_world.h"

namespace core {

/// The shipped interface with no level behind it, on a calendar that the test moves. Of the tools, clothes and disc
/// options, only what a test locks is locked.
class InterfaceTest : public support::WorldTest {
protected:
    static constexpr float kClipSeconds = 0.6F;

    InterfaceTest() {
        Provide(std::make_shared<Assets>(Pack::Open(LUMORA_PACK)));
        Global<Calendar>().now = [this] { return now; };
        engine::RegisterComponents(Global<Registry>());
        core::RegisterComponents(Global<Registry>());
        XLocalization::SetLanguage("English");
        AddNode("GameData").Add<GameData>();
        Prefab("audio/players").CopyTo(world.Scene());
        Prefab("ui/interface").CopyTo(world.Scene());
        RunFrames(2);
        ui = UIManager::instance;
        hud = ui->gamePanel;
        Config().lockedTool.clear();
        Config().lockedClothing.clear();
        Config().lockedDiyDisc.clear();
    }

    static ToolConfig& Config() { return GameData::toolConfig(); }
    static bool IsShown(Ref<Component> widget) { return widget->GetNode().IsActiveInScene(); }
    static std::shared_ptr<Sprite> AnyPicture() { return Global<Assets>().Load<Sprite>("ui/gift"); }

    /// A finger goes down at a share of the widget's width and lifts a frame later.
    static void Tap(const Node& widget, float across = 0.5F) {
        const Placement placed = Placement::Of(widget).value();
        const Rect area = placed.OnScreen(placed.rect);
        const Vec2 point = area.min + area.Size() * Vec2(across, 0.5F);
        Global<Input>().Report(0, TouchPhase::Began, point);
        Global<Input>().Report(0, TouchPhase::Ended, point);
        RunFrames(2);
    }
    static void Tap(Ref<Component> widget) { Tap(widget->GetNode()); }

    void Pass(double seconds) {
        now += seconds;
        RunFrames(1);
    }

    double now = 1'000'000;
    Ref<UIManager> ui;
    Ref<gamePanel> hud;
};

}  // namespace core
