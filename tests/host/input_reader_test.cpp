#include "host/input_reader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "host/video/screen_shape.h"

namespace host {
namespace {

using engine::TouchPhase;
using engine::Vec2;

/// The game's 300 by 400 pixels lie in the middle of the window, with a bar of 250 at each side.
class HostInput : public testing::Test {
protected:
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        if (type == SDL_MOUSEMOTION) {
            event.motion = {.type = type, .which = which, .x = x, .y = y};
        } else {
            event.button = {.type = type, .which = which, .button = button, .x = x, .y = y};
        }
        reader.Read(event, input);
    }
    void Finger(Uint32 type, SDL_FingerID finger, SDL_TouchID device = 7) {
        reader.Read({.tfinger = {.type = type, .touchId = device, .fingerId = finger, .x = 0.5F, .y = 0.25F}}, input);
    }
    const std::vector<engine::Touch>& NextFrame() {
        input.BeginFrame();
        return input.Touches();
    }

    Window window{{.size = engine::Int2(800, 400), .offscreen = true}};
    InputReader reader{window, false};
    engine::Input input;
};

TEST_F(HostInput, TheMouseIsTouchZeroWhileItsLeftButtonIsHeld) {
    Mouse(SDL_MOUSEMOTION, 400, 200);
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 200, 0, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);  // On a bar.
    Mouse(SDL_MOUSEBUTTONUP, 100, 200);
    EXPECT_TRUE(NextFrame().empty());

    Mouse(SDL_MOUSEBUTTONDOWN, 300, 100);
    Finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID);
    ASSERT_EQ(NextFrame().size(), 1);
    EXPECT_EQ(input.Touches()[0].finger, 0);
    EXPECT_EQ(input.PointerPosition(), Vec2(50, 300));

    Mouse(SDL_MOUSEMOTION, 200, 100);
    EXPECT_EQ(NextFrame().at(0).delta, Vec2(-100, 0));
    Mouse(SDL_MOUSEBUTTONUP, 200, 100);
    EXPECT_EQ(NextFrame().at(0).phase, TouchPhase::Ended);
}

TEST_F(HostInput, FingersTakeTheLowestFreeNumberAndAreNotDoubled) {
    Finger(SDL_FINGERDOWN, 901);
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_TOUCH_MOUSEID);
    Finger(SDL_FINGERDOWN, 902);
    ASSERT_EQ(NextFrame().size(), 2);
    EXPECT_EQ(input.Touches()[1].finger, 1);
    EXPECT_EQ(input.PointerPosition(), Vec2(150, 300));

    Finger(SDL_FINGERUP, 901);
    NextFrame();
    Finger(SDL_FINGERDOWN, 903);
    EXPECT_EQ(NextFrame().at(1).finger, 0);
}

TEST_F(HostInput, LosingFocusLiftsTheFinger) {
    Mouse(SDL_MOUSEBUTTONDOWN, 400, 200);
    NextFrame();
    reader.Read({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, input);
    EXPECT_EQ(NextFrame().at(0).phase, TouchPhase::Ended);
    Mouse(SDL_MOUSEMOTION, 410, 200);
    EXPECT_TRUE(NextFrame().empty());
}

TEST_F(HostInput, KeysReachTheGameOnlyWhenAskedFor) {
    for (const bool passKeys : {false, true}) {
        InputReader(window, passKeys).Read({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_r}}}, input);
        NextFrame();
        EXPECT_EQ(input.WasKeyPressed('r'), passKeys);
    }
}

TEST_F(HostInput, TypingTakesTextAndBackspaceButNoKeys) {
    const auto type = [&](const char* text) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
        reader.Read(event, input);
        reader.Read({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}}, input);
    };
    InputReader passing(window, true);
    type("早");
    NextFrame();
    EXPECT_EQ(input.Typed(), "");

    input.SetTyping(true);
    passing.FollowTyping(input);
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE);
    type("早a");
    passing.Read({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_r}}}, input);
    NextFrame();
    EXPECT_EQ(input.Typed(), std::string("早a") + engine::Input::kErase);
    EXPECT_FALSE(input.WasKeyPressed('r'));

    input.SetTyping(false);
    passing.FollowTyping(input);
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
}

TEST(ScreenShape, BarsAppearOnlyOutsideThePhoneShapes) {
    using engine::TexelRect;
    EXPECT_EQ(GameArea({600, 800}), (TexelRect{0, 0, 600, 800}));
    EXPECT_EQ(GameArea({450, 1050}), (TexelRect{0, 0, 450, 1050}));
    EXPECT_EQ(GameArea({1920, 1080}), (TexelRect{555, 0, 1365, 1080}));
    EXPECT_EQ(GameArea({300, 1000}), (TexelRect{0, 150, 300, 850}));
}

}  // namespace
}  // namespace host
