/*
 * Sends a clip either to SDL_mixer's single music stream or to one of its channels, and returns a
 * voice number for it. Numbers come from one rising counter, so a voice whose stream or channel
 * has passed to a newer sound matches nothing, and calls made with it have no effect. If the mixer
 * did not open, Play returns kNoVoice before touching it.
 */
#include "host/sound/sdl_sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"
#include "engine/base/log.h"
#include "engine/base/math.h"

namespace host {
namespace {

constexpr int kSamplesPerSecond = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr float kLongClipSeconds = 10;
constexpr int kForever = -1;
constexpr int kEveryChannel = -1;

// Clamps before scaling to the mixer's range of 0 to 128: 0.5 becomes 64 and 1.7 becomes 128.
int ToMixer(float volume) {
    return static_cast<int>(std::lround(engine::Clamp01(volume) * MIX_MAX_VOLUME));
}

// The reader points into the bytes without copying them, so they must stay in place for as long as
// it is read.
SDL_RWops* Reader(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

// Music is decoded while it plays, so the stream owns a copy of the file. `file` must stay
// declared before `music`, which is initialised from it and destroyed ahead of it.
struct SdlSoundDevice::Stream {
    std::string file;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{Mix_LoadMUS_RW(Reader(file), SDL_TRUE), Mix_FreeMusic};
    Voice voice = kNoVoice;
};

SdlSoundDevice::SdlSoundDevice()
    : audio_(SDL_INIT_AUDIO),
      open_(audio_.IsRunning() && Mix_OpenAudio(kSamplesPerSecond, AUDIO_S16SYS, kSpeakers, kBufferSamples) == 0) {
    if (open_) {
        Mix_AllocateChannels(kChannels);
    } else {
        engine::LogWarning(std::string("Playing without sound: ") + SDL_GetError());
    }
}

SdlSoundDevice::~SdlSoundDevice() {
    if (!open_) return;
    // Music and chunks are freed while the mixer is still open; the members' own destruction would
    // come after Mix_CloseAudio.
    stream_.reset();
    decoded_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

engine::SoundDevice::Voice SdlSoundDevice::Play(const engine::AudioClip& clip, float volume, bool loop) {
    if (!open_) return kNoVoice;
    // A long clip that starts while other music is on is decoded whole onto a channel instead.
    // Paused music still counts as playing.
    const bool stream = clip.Length() > kLongClipSeconds && Mix_PlayingMusic() == 0;
    return stream ? PlayStreamed(clip, volume, loop) : PlayDecoded(clip, volume, loop);
}

engine::SoundDevice::Voice SdlSoundDevice::PlayStreamed(const engine::AudioClip& clip, float volume, bool loop) {
    stream_ = std::make_unique<Stream>(std::string(clip.File()));
    Mix_VolumeMusic(ToMixer(volume));
    // For music a count of 1 means once, while PlayDecoded passes 0 for that. If loading or
    // starting fails, the voice stays kNoVoice.
    if (Mix_PlayMusic(stream_->music.get(), loop ? kForever : 1) == 0) stream_->voice = ++lastVoice_;
    return stream_->voice;
}

engine::SoundDevice::Voice SdlSoundDevice::PlayDecoded(const engine::AudioClip& clip, float volume, bool loop) {
    std::shared_ptr<Mix_Chunk>& chunk = decoded_[clip.Name()];
    // A failed decode leaves the entry null: Mix_PlayChannel then refuses it, and the next Play
    // tries to decode again.
    if (!chunk) chunk = {Mix_LoadWAV_RW(Reader(clip.File()), SDL_TRUE), Mix_FreeChunk};
    // The channel is chosen first so that not even the first samples play at an earlier voice's volume.
    const int channel = Mix_GroupAvailable(kEveryChannel);
    if (channel < 0) return kNoVoice;
    Mix_Volume(channel, ToMixer(volume));
    if (Mix_PlayChannel(channel, chunk.get(), loop ? kForever : 0) < 0) return kNoVoice;
    return voices_.at(static_cast<std::size_t>(channel)) = ++lastVoice_;
}

void SdlSoundDevice::SetVolume(Voice voice, float volume) {
    if (IsStreamed(voice)) Mix_VolumeMusic(ToMixer(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, ToMixer(volume));
}

void SdlSoundDevice::Stop(Voice voice) {
    if (IsStreamed(voice)) stream_.reset();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

bool SdlSoundDevice::IsPlaying(Voice voice) const {
    if (IsStreamed(voice)) return Mix_PlayingMusic() != 0;
    // A finished voice keeps its entry until another sound takes the channel, so the mixer must be
    // asked too.
    const auto channel = ChannelOf(voice);
    return channel && Mix_Playing(*channel) != 0;
}

void SdlSoundDevice::SetPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(kEveryChannel);
        Mix_PauseMusic();
    } else {
        Mix_Resume(kEveryChannel);
        Mix_ResumeMusic();
    }
}

bool SdlSoundDevice::IsStreamed(Voice voice) const {
    return voice != kNoVoice && stream_ && stream_->voice == voice;
}

std::optional<int> SdlSoundDevice::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice);
    if (voice == kNoVoice || found == voices_.end()) return std::nullopt;
    return static_cast<int>(found - voices_.begin());
}

}  // namespace host
