#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// A button that names one of several options, and unfolds the list of them when clicked.
class Dropdown final : public Button {
public:
    static void Describe(Schema<Dropdown>& schema);

    int GetValue() const { return value_; }
    /// Clamps to the options, and raises `onValueChanged` if the value is another.
    void SetValue(int value);

    Signal<int> onValueChanged;

private:
    void OnCreate() override;
    void AddItem(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> caption_;
    /// A button with a text, stored inactive: it is copied for each option, downwards, inside its parent, the list.
    Ref<Node> item_;
    float itemPitch_ = 100;
};

}  // namespace engine
