// The panel's grid and its state. What each key does is in test_sdk_keys.cpp.

#include "sdk/debug/test_sdk.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "sdk/binding/debug_of_zd.h"

namespace sdk {
namespace {

/// Fits `count` keys of `size` with gaps of at most `gap` into `room`, shrinking the gaps if need be.
float FittingGap(float gap, float size, int count, float room) {
    // Ten keys of 80 in a room of 920 leave 120 for nine gaps, so a wanted gap of 30 becomes 13.3.
    // Keys that don't fit at all get a gap of 0 and run over the edge. The division needs a count
    // of at least 2.
    const float fitting = (room - size * static_cast<float>(count)) / static_cast<float>(count - 1);
    return std::clamp(fitting, 0.0F, gap);
}

}  // namespace

void TestSDK::Describe(Schema<TestSDK>& schema) {
    schema.Required("logLabel", &TestSDK::logLabel);
    schema.Required("key", &TestSDK::key);
    schema.Required("field", &TestSDK::field);
}

void TestSDK::OnFirstFrame() {
    // Must come before any key is made, since GUIButton reads the sizes set here.
    Measure();
    const Int2 screen = Global<Screen>().size;
    Write(fmt::format("屏幕宽高：x：{}y:{}", screen.x, screen.y));
    DebugOfZD::Log(fmt::format("屏幕比{}", screen.x / screen.y));
    GUIButton(1, kLastColumn, "测试", [] { GetFlags().TEST = !GetFlags().TEST; }).SetName("测试");
    AddKeys();
    ShowState();
}

/// Sizes the keys by the panel's width, and narrows the gaps so that the last row and column are on it too.
void TestSDK::Measure() {
    // A panel 1000 wide gives a unit of 40: margins of 40 and keys of 80 by 48. Rows and columns
    // count from 0, hence the + 1 for each.
    const Vec2 size = Placement::Of(GetNode())->rect.Size();
    const float unit = coef * size.x;
    startPos_x = startPos_y = unit;
    buttonSize_Width = 2 * unit;
    buttonSize_Height = 1.2F * unit;
    interval_x = FittingGap(interval_x, buttonSize_Width, kLastColumn + 1, size.x - 2 * startPos_x);
    interval_y = FittingGap(interval_y, buttonSize_Height, kLastRow + 1, size.y - 2 * startPos_y);
}

Node& TestSDK::GUIButton(int row, int column, const std::string& text, std::function<void()> action) {
    Node& made = key.CopyTo(GetNode());
    made.SetName(text);
    const float x = startPos_x + (interval_x + buttonSize_Width) * static_cast<float>(column);
    const float y = startPos_y + (interval_y + buttonSize_Height) * static_cast<float>(row);
    // Rows go downwards, so y is negated.
    made.SetLocalPosition({x, -y, 0});
    made.Get<Box>()->size = {buttonSize_Width, buttonSize_Height};
    made.GetInChildren<Text>()->SetText(text);
    // ShowState follows each action, so a key that changes a flag needs no refresh of its own.
    made.Get<Button>()->onClick.Add({this, [this, run = std::move(action)] {
                                         run();
                                         ShowState();
                                     }});
    grid_.emplace_back(made);
    return made;
}

Node& TestSDK::GUITextField(const std::string& text, float width, std::function<void(const std::string&)> edited) {
    Node& made = field.CopyTo(GetNode());
    made.SetLocalPosition({startPos_x + fieldsWidth_, -startPos_y, 0});
    made.Get<Box>()->size = {width, buttonSize_Height};
    // The next field starts after this one and a gap.
    fieldsWidth_ += width + interval_x;
    const Ref<TextField> typed = made.Get<TextField>();
    // The text is set before the listener is added, so `edited` doesn't hear the starting text.
    typed->SetText(text);
    if (edited) typed->onValueChanged.Add({this, [run = std::move(edited)](const std::string& value) { run(value); }});
    grid_.emplace_back(made);
    // A field added while the grid is closed is hidden at once.
    ShowState();
    return made;
}

void TestSDK::ShowState() {
    const Flags& flags = GetFlags();
    // The flag outlives the panel, so a panel opened later in the same launch goes away in its
    // first frame too.
    if (flags.HIDE) return GetNode().SetActive(false);
    for (const Ref<Node>& shown : grid_) {
        if (shown->Name() != "测试") shown->SetActive(flags.TEST);
    }
}

void TestSDK::Write(const std::string& line) const {
    logLabel->SetText(line);
    DebugOfZD::Log(line);
}

}  // namespace sdk
