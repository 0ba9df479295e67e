#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/global.h"

namespace engine {

/// The picture that the game draws, in pixels from its lower left corner. The host keeps it up to date.
struct Screen {
    Int2 size{1080, 1920};
    float dotsPerInch = 160;
    int targetFrameRate = 60;
};

enum class TouchPhase : std::uint8_t { Began, Held, Ended };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    /// Movement since the last frame.
    Vec2 delta{};
};

/// The fingers and keys as they stand in this frame. Reach it with `Global<Input>()`.
///
/// The *pointer* is the finger that came down while no other was the pointer; it stays where that finger last was.
class Input {
public:
    // What the host reports, at any time between frames.
    void Report(int finger, TouchPhase phase, Vec2 position) { reports_.push_back({finger, phase, position, {}}); }
    /// Lifts every finger, as when the window loses focus.
    void ReleaseAll();
    /// A key by its lower-case character.
    void ReportKey(char key) { reportedKeys_.push_back(key); }
    /// Typed text in UTF-8, with `kErase` for each backspace. Only taken while something types.
    void ReportTyped(std::string_view text) { reportedTyped_ += text; }

    /// Takes in the reports. A finger begins or ends at most once a frame, so even the shortest tap is seen.
    void BeginFrame();

    /// Oldest first, including those that end in this frame.
    const std::vector<Touch>& Touches() const { return hidden_ ? noTouches_ : touches_; }
    bool WasKeyPressed(char key) const { return covers_ == 0 && !typing_ && keys_.find(key) != std::string::npos; }

    /// A text field holds the focus: the host delivers what is typed, and no key reaches the game.
    bool IsTyping() const { return typing_; }
    void SetTyping(bool typing) { typing_ = typing; }
    /// What was typed since the last frame.
    const std::string& Typed() const { return typed_; }
    static constexpr char kErase = '\b';

    Vec2 PointerPosition() const { return pointer_.position; }
    bool WasPointerPressed() const { return !hidden_ && PointerIs(TouchPhase::Began); }
    bool IsPointerHeld() const { return !hidden_ && IsPointerDown(); }
    bool WasPointerReleased() const { return !hidden_ && PointerIs(TouchPhase::Ended); }

private:
    friend class InputCover;
    friend class Pointer;

    bool PointerIs(TouchPhase phase) const { return hasPointer_ && pointer_.phase == phase; }
    bool IsPointerDown() const { return hasPointer_ && pointer_.phase != TouchPhase::Ended; }
    /// False when the report has to wait for the next frame.
    bool Apply(const Touch& report);
    void FollowPointer();

    std::deque<Touch> reports_;
    std::vector<Touch> touches_;
    Touch pointer_;
    bool hasPointer_ = false;
    std::string reportedKeys_;
    std::string keys_;
    bool typing_ = false;
    std::string reportedTyped_;
    std::string typed_;
    int covers_ = 0;
    /// The fingers now down came down on an `InputCover`.
    bool hidden_ = false;
    std::vector<Touch> noTouches_;
};

}  // namespace engine
