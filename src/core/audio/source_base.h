#pragma once

#include <vector>

#include "core/audio/volume_control.h"

namespace core {

/// The one player of sound effects, with the clips that the tools ask for by name.
class SourceBase final : public VolumeControl {
public:
    using Bank = std::vector<AudioClipPtr>;
    /// As an index into a bank: any of its clips, with equal chance.
    static constexpr int kAnyClip = -1;

    static inline Ref<SourceBase> instance;
    static void Describe(Schema<SourceBase>& schema);
    void Check(ContentCheck& check) const override;

    SourceBase() : VolumeControl("SoundVolume", "SoundIsMute") {}

    void SetSourceVolum(float volume, bool mute) { SetBoth(volume, mute); }

    /// Plays once, over whatever is playing.
    void PlaySound(const AudioClipPtr& clip) const { audioSource().PlayOnce(clip); }
    void PlayTearPaperSound(int id) const { PlaySound(Pick(TearPaper, id)); }
    void PlayTearPapersSound(int id) const { PlaySound(Pick(TearPapers, id)); }
    void PlayElasticPaperSound(int id) const { PlaySound(Pick(ElasticPaper, id)); }
    void PlaySweepSound(int id) const { PlaySound(Pick(sweep, id)); }
    void PlayKnockingPaperShortSound(int id) const { PlaySound(Pick(KnockingPaperShort, id)); }
    void PlayKnockingPaperLongSound(int id) const { PlaySound(Pick(KnockingPaperLong, id)); }
    void PlayPattingFansSound(int id) const { PlaySound(Pick(PattingFans, id)); }
    void PlayFrictionsSound(int id) const { PlaySound(Pick(Frictions, id)); }

    /// Plays `clip` `num` times in a row, then calls `back`. An earlier run ends here and never calls back.
    void PlayingAudioClip(AudioClipPtr clip, int num, Callback<> back = {});
    /// Repeats a clip of `papers`. An index that it lacks plays nothing.
    void PaperTearing(int index, int count);

    AudioClipPtr Winner;
    AudioClipPtr Shock;
    AudioClipPtr Eyebrow1;
    AudioClipPtr Eyebrow2;
    AudioClipPtr Eyebrow3;
    AudioClipPtr scissors1;
    AudioClipPtr scissors2;
    AudioClipPtr scissors3;
    AudioClipPtr LipstickEnable;
    AudioClipPtr LipstickEnable1;
    AudioClipPtr Lense1;
    AudioClipPtr Lense2;
    AudioClipPtr PaperFriction;
    AudioClipPtr PaperFrictionFish;
    AudioClipPtr PaperFriction1;
    AudioClipPtr PaperUnplug;
    AudioClipPtr StickOn;
    AudioClipPtr Jet;
    AudioClipPtr OpenBook;
    AudioClipPtr getLiquid;
    AudioClipPtr OpenHair;
    AudioClipPtr Uncap;
    AudioClipPtr Acne;
    AudioClipPtr Unguent;
    AudioClipPtr Stir;
    AudioClipPtr Rub;

    Bank TearPaper;
    Bank TearPapers;
    Bank ElasticPaper;
    Bank sweep;
    Bank KnockingPaperShort;
    Bank KnockingPaperLong;
    Bank PattingFans;
    Bank Frictions;
    Bank papers;

private:
    static const AudioClipPtr& Pick(const Bank& bank, int id);

    void OnFirstFrame() override;
    Routine Repeat(AudioClipPtr clip, int num, Callback<> back);
};

/// Plays one of the player's clips: `PlaySound(&SourceBase::StickOn)`.
inline void PlaySound(AudioClipPtr SourceBase::*slot) {
    SourceBase::instance->PlaySound((*SourceBase::instance).*slot);
}

}  // namespace core
