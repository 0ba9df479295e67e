#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "support/test_world.h"

namespace engine {
namespace {

class Widgets : public support::WorldTest {
protected:
    Widgets() { canvas.Add<Canvas>(); }

    Button& AddButton(Node& parent, Vec2 position) {
        Node& node = parent.AddChild("Button");
        node.SetLocalPosition({position, 0});
        node.Add<Box>().size = {200, 100};
        auto& button = node.Add<Button>();
        button.onClick.Add({button, [this] { ++clicks; }});
        return button;
    }

    static void Stroke(Vec2 from, Vec2 to) {
        Global<Input>().Report(0, TouchPhase::Began, from);
        RunFrames(10);
        Global<Input>().Report(0, TouchPhase::Ended, to);
        RunFrames(10);
    }

    static constexpr Vec2 kCentre{540, 960};
    Node& canvas = AddNode("Canvas");
    int clicks = 0;
};

TEST_F(Widgets, AnAnchoredWidgetKeepsToItsCornerOnEveryScreen) {
    AddButton(canvas, {-120, -60}).GetNode().Get<Box>()->anchor = {1, 1};
    const std::pair<Int2, Vec2> cases[] = {
        {{1080, 1920}, {960, 1860}}, {{540, 1260}, {480, 1230}}, {{1536, 2048}, {1408, 1984}}};
    for (const auto& [screen, centre] : cases) {
        Global<Screen>().size = screen;
        EXPECT_LT(Distance(Buttons::ListPressable().at(0).centre, centre), 0.01);
    }
}

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    AddButton(canvas, {0, 0});
    const Vec2 rim = kCentre + Vec2(99, 0);
    const Vec2 outside = kCentre + Vec2(120, 0);
    Stroke(kCentre, outside);
    Stroke(outside, kCentre);
    EXPECT_EQ(clicks, 0);
    Stroke(rim, rim);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, OnlyABlockingGraphicShieldsAButton) {
    AddButton(canvas, {0, 0});
    auto& shade = canvas.AddChild("Shade").Add<Image>();
    Stroke(kCentre, kCentre);
    shade.blocksTouch = true;
    Stroke(kCentre, kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Buttons::ListPressable().empty());
}

TEST_F(Widgets, AMaskFollowsTheFillOfItsImage) {
    Node& window = canvas.AddChild("Window");
    window.Add<Mask>();
    window.Add<Image>().fillAmount = 0.5F;
    AddButton(window, {0, 0});
    Stroke(kCentre + Vec2(20, 0), kCentre + Vec2(20, 0));
    EXPECT_EQ(clicks, 0);
    Stroke(kCentre - Vec2(20, 0), kCentre - Vec2(20, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ADropdownUnfoldsAndTakesTheOptionTapped) {
    auto picker = std::make_unique<Node>("Picker");
    picker->Add<Box>().size = {200, 100};
    const Text& caption = picker->Add<Text>();
    Node& item = AddButton(picker->AddChild("List"), {0, -100}).GetNode();
    item.Add<Text>();
    item.SetActive(false);
    Value fields = Value::Map();
    fields.Set("options", Value::List({"One", "Two", "Three"}));
    fields.Set("caption", ".");
    fields.Set("item", "List/Button");
    auto& dropdown = picker->Add<Dropdown>();
    Reader reader(*picker);
    dropdown.Type().description.Read(static_cast<Component*>(&dropdown), fields, reader);
    canvas.Adopt(std::move(picker));

    Stroke(kCentre, kCentre);
    const Vec2 second = Buttons::ListPressable().at(2).centre;
    Stroke(second, second);
    EXPECT_EQ(dropdown.GetValue(), 1);
    EXPECT_EQ(caption.GetText(), "Two");
    EXPECT_EQ(Buttons::ListPressable().size(), 1U);
}

}  // namespace
}  // namespace engine
