/*
 * Builds a list of option buttons from one template and keeps the caption in step with the chosen
 * index. A click on the dropdown toggles the list; a click on an option closes it and goes through
 * `SetValue`, as the stored value does on creation.
 */
#include "engine/ui/dropdown.h"

#include <utility>

#include "engine/scene/schema.h"

namespace engine {

void Dropdown::Describe(Schema<Dropdown>& schema) {
    schema.Required("options", &Dropdown::options_);
    schema.Required("caption", &Dropdown::caption_);
    schema.Required("item", &Dropdown::item_);
    schema.Optional("itemPitch", &Dropdown::itemPitch_);
    schema.Optional("value", &Dropdown::value_);
    schema.Optional("onValueChanged", &Dropdown::onValueChanged);
}

void Dropdown::SetValue(int value) {
    if (options_.empty()) return;
    value = std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    // Set even when the value stays the same, because `OnCreate` relies on it to show the first
    // caption.
    caption_->SetText(options_[static_cast<std::size_t>(value)]);
    // `value_` is already the new one when listeners run.
    if (std::exchange(value_, value) != value) onValueChanged(value);
}

void Dropdown::OnCreate() {
    const Ref<Node> list = item_->Parent();
    list->SetActive(false);
    onClick.Add({this, [list] { list->SetActive(!list->IsActive()); }});
    for (int index = 0; index < std::ssize(options_); ++index) AddItem(index);
    SetValue(value_);
}

void Dropdown::AddItem(int index) {
    Node& item = item_->CopyTo(*item_->Parent());
    // With a pitch of 100, option 2 stands 200 below the template.
    item.SetLocalPosition(item_->LocalPosition() - Vec3(0, itemPitch_ * static_cast<float>(index), 0));
    item.SetActive(true);
    item.GetInChildren<Text>()->SetText(options_[static_cast<std::size_t>(index)]);
    const auto choose = [this, index] {
        item_->Parent()->SetActive(false);
        SetValue(index);
    };
    item.Get<Button>()->onClick.Add({this, choose});
}

}  // namespace engine
