#pragma once

#include "core/audio/volume_control.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace core {

/// One line of the settings panel: a slider and a mute button for the music or for the sound effects.
class VolumeSetting final : public Component {
public:
    enum class Channel { Music, Sound };

    static void Describe(Schema<VolumeSetting>& schema);

private:
    void OnCreate() override;
    void OnEnable() override { Show(); }
    void Show();
    void ToggleMute();
    VolumeControl& Player() const;

    Channel channel_ = Channel::Music;
    Ref<Slider> slider_;
    Ref<Button> muteButton_;
    Ref<Node> mutedMark_;
};

/// Gives every button its click.
class ButtonSound final : public Component {
public:
    static void Describe(Schema<ButtonSound>& schema);

private:
    void OnCreate() override;

    AudioClipPtr clip_;
};

}  // namespace core
