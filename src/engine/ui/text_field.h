#pragma once

#include <string>

#include "engine/scene/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace engine {

/// One line that the player types into. A tap gives it the focus and a caret after the last character; a tap anywhere
/// else, or disabling it, takes the focus away. Only one field holds the focus at a time.
class TextField final : public Control {
public:
    static void Describe(Schema<TextField>& schema);

    const std::string& GetText() const { return value_; }
    /// Raises nothing.
    void SetText(std::string value);
    bool HasFocus() const;

    /// Raised for every change that is typed, with the whole new text.
    Signal<std::string> onValueChanged;

private:
    void OnEnable() override { Show(); }
    void OnPress() override;
    void OnFrame() override;
    void OnDisable() override { EndEdit(); }

    void EndEdit();
    /// Applies what was typed; false when nothing changed.
    bool Edit(const std::string& typed);
    void Show();

    /// Shows the text, and the caret behind it. It is best set on one line, from the left.
    Ref<Text> text_;
    std::string value_;
    float blink_ = 0;
};

}  // namespace engine
