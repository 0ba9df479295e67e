/*
 * Edits one line of text while its field holds the global focus. A press takes the focus and
 * switches typing on. From then on a frame applies the typed bytes, raises the signal if the text
 * changed, and shows the text with its caret, until EndEdit gives the focus up.
 */
#include "engine/ui/text_field.h"

#include <cmath>
#include <utility>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/clock.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

constexpr const char* kCaret = "|";
constexpr float kBlinkSeconds = 0.5F;

/// The one field that holds the focus.
struct Focus {
    Ref<TextField> field;
};

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// Drops the continuation bytes and then the byte that leads them, so C3 A9 goes as one character.
// An empty text stays empty.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::Describe(Schema<TextField>& schema) {
    schema.Required("text", &TextField::text_);
    schema.Optional("value", &TextField::value_);
    schema.Optional("onValueChanged", &TextField::onValueChanged);
}

void TextField::SetText(std::string value) {
    value_ = std::move(value);
    Show();
}

bool TextField::HasFocus() const {
    return Global<Focus>().field.Get() == this;
}

void TextField::OnPress() {
    if (HasFocus()) return;
    // The other field must end first: EndEdit does nothing without the focus, and it switches
    // typing off.
    if (const Ref<TextField> other = Global<Focus>().field) other->EndEdit();
    Global<Focus>().field = this;
    Global<Input>().SetTyping(true);
    blink_ = 0;
    Show();
}

void TextField::OnFrame() {
    if (!HasFocus()) return;
    const Input& input = Global<Input>();
    // The press that gave the focus is this field's own; any other ends the edit, and what came with it is lost.
    if (input.WasPointerPressed() && Global<Pointer>().Captured().Get() != &GetNode()) return EndEdit();
    blink_ += Global<Clock>().realDelta;
    if (Edit(input.Typed())) {
        blink_ = 0;
        onValueChanged(value_);
    }
    Show();
}

void TextField::EndEdit() {
    // Disabling a field without the focus must not switch typing off for another.
    if (!HasFocus()) return;
    Global<Focus>().field = nullptr;
    Global<Input>().SetTyping(false);
    Show();
}

bool TextField::Edit(const std::string& typed) {
    const std::string before = value_;
    for (const char byte : typed) {
        if (byte == Input::kErase) {
            EraseLastCharacter(value_);
        } else {
            value_.push_back(byte);
        }
    }
    // A character typed and erased within one frame counts as no change.
    return value_ != before;
}

void TextField::Show() {
    if (!text_) return;
    if (!HasFocus()) return text_->SetText(value_);
    text_->SetText(value_ + kCaret);
    const bool caretShown = std::fmod(blink_, 2 * kBlinkSeconds) < kBlinkSeconds;
    // The caret stays in the text and is only hidden, so the layout doesn't shift as it blinks. A
    // blink_ of 1.2 shows it, 1.7 hides it.
    if (!caretShown) text_->ShowCharacters(text_->CharacterCount() - 1);
}

}  // namespace engine
