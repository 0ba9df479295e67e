/*
 * Plays sound effects through a single AudioSource, from a named clip or from a bank by index.
 * `Pick` turns an index into a clip, and `PlayingAudioClip` repeats a clip through the `Repeat`
 * routine, of which at most one runs at a time. `instance` is set on the first frame, so callers
 * that go through it must come after that.
 */
#include "core/audio/source_base.h"

#include "engine/scene/schema.h"

namespace core {

void SourceBase::Describe(Schema<SourceBase>& schema) {
    schema.Required("Winner", &SourceBase::Winner);
    schema.Required("Shock", &SourceBase::Shock);
    schema.Required("Eyebrow1", &SourceBase::Eyebrow1);
    schema.Required("Eyebrow2", &SourceBase::Eyebrow2);
    schema.Required("Eyebrow3", &SourceBase::Eyebrow3);
    schema.Required("scissors1", &SourceBase::scissors1);
    schema.Required("scissors2", &SourceBase::scissors2);
    schema.Required("scissors3", &SourceBase::scissors3);
    schema.Required("LipstickEnable", &SourceBase::LipstickEnable);
    schema.Required("LipstickEnable1", &SourceBase::LipstickEnable1);
    schema.Required("Lense1", &SourceBase::Lense1);
    schema.Required("Lense2", &SourceBase::Lense2);
    schema.Required("PaperFriction", &SourceBase::PaperFriction);
    schema.Required("PaperFrictionFish", &SourceBase::PaperFrictionFish);
    schema.Required("PaperFriction1", &SourceBase::PaperFriction1);
    schema.Required("PaperUnplug", &SourceBase::PaperUnplug);
    schema.Required("StickOn", &SourceBase::StickOn);
    schema.Required("Jet", &SourceBase::Jet);
    schema.Required("OpenBook", &SourceBase::OpenBook);
    schema.Required("getLiquid", &SourceBase::getLiquid);
    schema.Required("OpenHair", &SourceBase::OpenHair);
    schema.Required("Uncap", &SourceBase::Uncap);
    schema.Required("Acne", &SourceBase::Acne);
    schema.Required("Unguent", &SourceBase::Unguent);
    schema.Required("Stir", &SourceBase::Stir);
    schema.Required("Rub", &SourceBase::Rub);
    schema.Required("TearPaper", &SourceBase::TearPaper);
    schema.Required("TearPapers", &SourceBase::TearPapers);
    schema.Required("ElasticPaper", &SourceBase::ElasticPaper);
    schema.Required("sweep", &SourceBase::sweep);
    schema.Required("KnockingPaperShort", &SourceBase::KnockingPaperShort);
    schema.Required("KnockingPaperLong", &SourceBase::KnockingPaperLong);
    schema.Required("PattingFans", &SourceBase::PattingFans);
    schema.Required("Frictions", &SourceBase::Frictions);
    schema.Required("papers", &SourceBase::papers);
    schema.Method("SetSourceVolum", &SourceBase::SetSourceVolum);
    schema.Method("SetVolume", &SourceBase::SetVolume);
    schema.Method("SetMute", &SourceBase::SetMute);
    schema.Method("PlaySound", &SourceBase::PlaySound);
}

void SourceBase::Check(ContentCheck& check) const {
    VolumeControl::Check(check);
    for (const Bank* bank : {&TearPaper, &TearPapers, &ElasticPaper, &KnockingPaperShort, &Frictions, &papers}) {
        check.Require(!bank->empty(), "a bank needs a clip");
    }
    check.Require(sweep.size() > 1 && KnockingPaperLong.size() > 1 && PattingFans.size() > 1,
                  "sweep, KnockingPaperLong and PattingFans need two clips each");
}

void SourceBase::PlayingAudioClip(AudioClipPtr clip, int num, Callback<> back) {
    // Stopping comes first, as it would otherwise end the new run too.
    StopRoutines();
    Start(Repeat(std::move(clip), num, std::move(back)));
}

void SourceBase::PaperTearing(int index, int count) {
    // `std::ssize` is signed, so -1 compares as less than the size; against `size()` it would turn
    // into a huge number and fail the test.
    if (index >= kAnyClip && index < std::ssize(papers)) PlayingAudioClip(Pick(papers, index), count);
}

const AudioClipPtr& SourceBase::Pick(const Bank& bank, int id) {
    // `at` checks the range: with four clips, 0 to 3 name a clip, -1 draws one of them, and 4 or
    // -2 throws. An empty bank skips the draw, and -1 then becomes a huge index that throws as
    // well.
    const bool any = id == kAnyClip && !bank.empty();
    return bank.at(any ? Global<Random>().Index(bank.size()) : static_cast<std::size_t>(id));
}

void SourceBase::OnFirstFrame() {
    instance = this;
    ApplyStoredSettings();
}

// The clip and the callback are held by value because the routine outlives the call that started
// it. A null clip or a `num` below 1 skips the loop and goes straight to `back`.
Routine SourceBase::Repeat(AudioClipPtr clip, int num, Callback<> back) {
    for (int played = 0; clip && played < num; ++played) {
        PlaySound(clip);
        // Waits out the clip, so three plays of a 0.5 second clip call back after about 1.5
        // seconds.
        co_await Seconds(clip->Length());
    }
    back();
}

}  // namespace core
