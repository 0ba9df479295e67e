/*
 * Builds buttons, masks, a dropdown and text fields on a canvas and works them by simulated
 * touches and typing. Input is reported to the global Input, frames are run so that the widgets
 * take it in, and then the tests look at clicks, texts and focus. Buttons::ListPressable tells
 * which buttons a touch could reach at that moment, and where. Positions of widgets count from the
 * middle of the canvas, touches in pixels of the screen.
 */
#include <set>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_field.h"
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

    // The finger jumps from one point to the other with no move reported between. The frames after
    // each report let the widgets see the press and the release apart.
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
    // The offset of (-120, -60) scales with the smaller of width / 1080 and height / 1920. For
    // 1536 by 2048 that is 2048 / 1920, about 1.067, so the centre lies 128 and 64 from the
    // corner.
    const std::pair<Int2, Vec2> cases[] = {
        {{1080, 1920}, {960, 1860}}, {{540, 1260}, {480, 1230}}, {{1536, 2048}, {1408, 1984}}};
    for (const auto& [screen, centre] : cases) {
        Global<Screen>().size = screen;
        // No frame runs after the change of size, so the list has to work from the new screen at
        // once.
        EXPECT_LT(Distance(Buttons::ListPressable().at(0).centre, centre), 0.01);
    }
}

TEST_F(Widgets, AButtonClicksOnlyWhenPressedAndReleasedOnIt) {
    AddButton(canvas, {0, 0});
    // The button is 200 wide and reaches 100 to each side: 99 is still on it, 120 is not.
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
    // Both touches are on the button, but the half-filled image shows only its left half, so the
    // mask hides the right one.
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
    // The paths in the fields are resolved from the picker: "." is the node itself, and
    // "List/Button" the item below it. So the children have to exist before the fields are read.
    Reader reader(*picker);
    dropdown.Type().description.Read(static_cast<Component*>(&dropdown), fields, reader);
    canvas.Adopt(std::move(picker));

    Stroke(kCentre, kCentre);
    // Entry 0 is the dropdown's own button and the options follow it, so entry 2 is "Two", whose
    // value is 1.
    const Vec2 second = Buttons::ListPressable().at(2).centre;
    Stroke(second, second);
    EXPECT_EQ(dropdown.GetValue(), 1);
    EXPECT_EQ(caption.GetText(), "Two");
    EXPECT_EQ(Buttons::ListPressable().size(), 1U);
}

TextField& AddTextField(Node& parent, Vec2 position) {
    auto made = std::make_unique<Node>("Field");
    made->SetLocalPosition({position, 0});
    made->Add<Box>().size = {400, 80};
    made->Add<Text>();
    auto& field = made->Add<TextField>();
    Value fields = Value::Map();
    fields.Set("text", ".");
    fields.Set("value", "名字");
    Reader reader(*made);
    field.Type().description.Read(static_cast<Component*>(&field), fields, reader);
    parent.Adopt(std::move(made));
    return field;
}

TEST_F(Widgets, ATextFieldTakesTypingOnlyBetweenATapOnItAndATapElsewhere) {
    TextField& field = AddTextField(canvas, {0, 0});
    std::vector<std::string> changes;
    field.onValueChanged.Add({field, [&](const std::string& value) { changes.push_back(value); }});
    const Text& shown = *field.GetNode().Get<Text>();
    auto& input = Global<Input>();

    input.ReportTyped("lost");
    RunFrames(1);
    EXPECT_FALSE(input.IsTyping());
    EXPECT_EQ(shown.GetText(), "名字");

    Stroke(kCentre, kCentre);
    EXPECT_TRUE(field.HasFocus());
    EXPECT_TRUE(input.IsTyping());
    input.ReportTyped("Ab");
    input.ReportKey('r');
    RunFrames(1);
    // While a field takes typing, a key pressed in the same frame must not reach the game as a
    // shortcut.
    EXPECT_FALSE(input.WasKeyPressed('r'));
    // From "名字Ab" this goes to "名字Abc", "名字A", "名字A李", "名" and "名王". An erase takes a whole
    // character, not a byte, and the listener hears once for the frame, not once for each key.
    input.ReportTyped(std::string("c") + Input::kErase + Input::kErase + "李" + Input::kErase + Input::kErase +
                      Input::kErase + "王");
    RunFrames(1);
    EXPECT_EQ(field.GetText(), "名王");
    EXPECT_EQ(shown.GetText(), "名王|");
    EXPECT_EQ(changes, (std::vector<std::string>{"名字Ab", "名王"}));

    // 300 above the middle is well off the field, which reaches 40 up.
    Stroke(kCentre + Vec2(0, 300), kCentre + Vec2(0, 300));
    EXPECT_FALSE(field.HasFocus());
    EXPECT_FALSE(input.IsTyping());
    input.ReportTyped("x");
    RunFrames(1);
    EXPECT_EQ(shown.GetText(), "名王");
    EXPECT_EQ(changes.size(), 2U);
}

TEST_F(Widgets, TheCaretBlinksAndOnlyOneFieldHasTheFocus) {
    TextField& upper = AddTextField(canvas, {0, 200});
    TextField& lower = AddTextField(canvas, {0, 0});
    const Text& shown = *lower.GetNode().Get<Text>();
    Stroke(kCentre + Vec2(0, 200), kCentre + Vec2(0, 200));
    Stroke(kCentre, kCentre);
    EXPECT_FALSE(upper.HasFocus());
    EXPECT_TRUE(lower.HasFocus());
    EXPECT_TRUE(Global<Input>().IsTyping());

    std::set<int> shownCounts;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        shownCounts.insert(shown.ShownCharacters());
    }
    // The name has two characters and the caret is the third, so both counts turn up as it blinks.
    EXPECT_EQ(shownCounts, (std::set<int>{2, 3}));

    // A field that is switched off while it has the focus must let go of the typing, or the input
    // would stay in that mode.
    lower.GetNode().SetActive(false);
    EXPECT_FALSE(Global<Input>().IsTyping());
}

}  // namespace
}  // namespace engine
