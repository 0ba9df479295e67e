/*
 * Connects the settings panel and the buttons to the two sound players. A `VolumeSetting` stores
 * no volume itself: its controls write to the player of its channel, and `Show` reads the state
 * back.
 */
#include "core/ui/sound_settings.h"

#include "core/audio/music_base.h"
#include "core/audio/source_base.h"
#include "engine/scene/schema.h"

namespace core {

constexpr auto NamesOf(VolumeSetting::Channel /*unused*/) {
    // The names stand in the order of the enumerators, so a new channel needs its name at the same
    // place.
    return std::array{"Music", "Sound"};
}

void VolumeSetting::Describe(Schema<VolumeSetting>& schema) {
    schema.Required("channel", &VolumeSetting::channel_);
    schema.Required("slider", &VolumeSetting::slider_);
    schema.Required("muteButton", &VolumeSetting::muteButton_);
    schema.Required("mutedMark", &VolumeSetting::mutedMark_);
}

void VolumeSetting::OnCreate() {
    slider_->onValueChanged.Add({this, [this](float volume) { Player().SetVolume(volume); }});
    muteButton_->onClick.Add({this, [this] { ToggleMute(); }});
}

void VolumeSetting::Show() {
    slider_->SetValue(Player().Volume());
    mutedMark_->SetActive(Player().isMute());
}

void VolumeSetting::ToggleMute() {
    Player().SetMute(!Player().isMute());
    // Reads the player again, so the mark follows its actual state.
    Show();
}

// Looked up at each use. The player has to exist by the time the line is first enabled, as `Show`
// reads from it.
VolumeControl& VolumeSetting::Player() const {
    if (channel_ == Channel::Music) return *MusicBase::instance;
    return *SourceBase::instance;
}

void ButtonSound::Describe(Schema<ButtonSound>& schema) {
    schema.Required("clip", &ButtonSound::clip_);
}

void ButtonSound::OnCreate() {
    // Listens to all buttons at once, so one such component is enough; a second would play another
    // sound for each click.
    Global<Buttons>().onAnyClick.Add({this, [this] { SourceBase::instance->PlaySound(clip_); }});
}

}  // namespace core
