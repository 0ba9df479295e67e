#pragma once

#include <string>
#include <vector>

#include "engine/vocabulary.h"

namespace engine {
class ClipPlayer;
}

namespace core {

class ColorDisc;

/// One option of a style disc. A locked one is chosen by watching a video.
class ColorDiscItem final : public Component {
public:
    static void Describe(Schema<ColorDiscItem>& schema);

    /// Takes this lock key and shows the badge if the key is locked.
    void SetLoacked(const std::string& key);
    void SetChoosable(bool choosable);
    /// Shows the marker in place of the option's own sprite, or the other way round.
    void ShowChosen(bool chosen);

    void Check(ContentCheck& check) const override;

    int ColorId = 0;
    std::string discId;
    /// In content: the option starts locked.
    bool Locked = false;

private:
    void OnPress() override;
    void OnVideo(bool watched);

    Ref<ColorDisc> cd;
    Ref<Node> Choose;
    Ref<Node> video_;
};

/// The ring of styles that opens before a tool starts, takes one choice and closes.
class ColorDisc final : public Component {
public:
    static void Describe(Schema<ColorDisc>& schema);

    void ShowDisc(Callback<> endAction, const std::string& toolId);
    void ChooseItem(int chooseId, ColorDiscItem& item);
    engine::Color GetColorById(int id) const { return Color.at(static_cast<std::size_t>(id)); }
    engine::Color ChosenColor() const { return GetColorById(ChooseItemId); }
    /// Open, and nothing chosen yet.
    bool IsWaiting() const { return waiting_; }

    void Check(ContentCheck& check) const override;

    /// By `ColorId`.
    std::vector<engine::Color> Color;
    Refs<ColorDiscItem> items;
    Ref<ColorDiscItem> chooseItem;
    int ChooseItemId = 0;

private:
    Routine Close();

    Ref<ClipPlayer> DiscAni;
    Callback<> endAction_;
    bool waiting_ = false;
};

}  // namespace core
