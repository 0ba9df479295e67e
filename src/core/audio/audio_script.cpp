/*
 * Binds the method names that content may call to sounds of SourceBase. Most of them select a clip
 * member through Slot or a playing function through FromBank, both fixed at compile time as
 * template arguments; the few others are methods of AudioScript itself. PowderPuffWork is one of
 * these, since it adds a vibration to its sound.
 */
#include "core/audio/audio_script.h"

#include "core/audio/vibration_controller.h"
#include "engine/scene/schema.h"

namespace core {

void AudioScript::Describe(Schema<AudioScript>& schema) {
    // This is passed as a template argument below and so has to be constexpr.
    constexpr int kAny = SourceBase::kAnyClip;
    schema.Method("PlayScissorsSound1", &AudioScript::Slot<&SourceBase::scissors1>);
    // The numbers do not line up: PlayScissorsSound2 takes scissors3, while scissors2 belongs to
    // PaperCuttingWithScissors.
    schema.Method("PlayScissorsSound2", &AudioScript::Slot<&SourceBase::scissors3>);
    schema.Method("PaperCuttingWithScissors", &AudioScript::Slot<&SourceBase::scissors2>);
    schema.Method("PlayEnableSound1", &AudioScript::Slot<&SourceBase::LipstickEnable>);
    schema.Method("LipstickEnable1", &AudioScript::Slot<&SourceBase::LipstickEnable>);
    // LipstickEnable2 takes the member LipstickEnable1, which the next two names share; another
    // clip there changes all three.
    schema.Method("LipstickEnable2", &AudioScript::Slot<&SourceBase::LipstickEnable1>);
    schema.Method("OperationConsoleEnable", &AudioScript::Slot<&SourceBase::LipstickEnable1>);
    schema.Method("EyeBlackEnable", &AudioScript::Slot<&SourceBase::LipstickEnable1>);
    schema.Method("PlayPaperFrictionSound", &AudioScript::Slot<&SourceBase::PaperFriction>);
    schema.Method("RougeEnable1", &AudioScript::Slot<&SourceBase::PaperFrictionFish>);
    schema.Method("EyeLineEnable", &AudioScript::Slot<&SourceBase::PaperUnplug>);
    schema.Method("RougeWork", &AudioScript::Slot<&SourceBase::Eyebrow1>);
    schema.Method("EyelineWork", &AudioScript::Slot<&SourceBase::Eyebrow2>);
    schema.Method("PlayEyebrowScraperWorkSound", &AudioScript::Slot<&SourceBase::Eyebrow3>);
    schema.Method("HairpinWork", &AudioScript::Slot<&SourceBase::Eyebrow3>);
    // This name differs only in case from flatIronWork below, which plays from the frictions bank
    // and not the Jet clip.
    schema.Method("FlatIronWork", &AudioScript::Slot<&SourceBase::Jet>);
    schema.Method("CurlyHairStickWork", &AudioScript::Slot<&SourceBase::Jet>);
    schema.Method("combGetLiquidSound", &AudioScript::Slot<&SourceBase::getLiquid>);
    schema.Method("AcneWork", &AudioScript::Slot<&SourceBase::Acne>);
    schema.Method("OpenBook", &AudioScript::Slot<&SourceBase::OpenBook>);
    schema.Method("ConcealerWork", &AudioScript::Slot<&SourceBase::Lense2>);
    schema.Method("EyeBlackWork", &AudioScript::Slot<&SourceBase::Lense2>);
    schema.Method("PlayOpenHair", &AudioScript::Slot<&SourceBase::OpenHair>);
    schema.Method("PlayEnableSound2", &AudioScript::FromBank<&SourceBase::PlayTearPaperSound, kAny>);
    schema.Method("EyelineEnable1", &AudioScript::FromBank<&SourceBase::PlayKnockingPaperShortSound, kAny>);
    // The number picks the sweep sound: 1 here and in PowderPuffWork, 0 for flatIronReady.
    schema.Method("LipstickWork", &AudioScript::FromBank<&SourceBase::PlaySweepSound, 1>);
    schema.Method("flatIronReady", &AudioScript::FromBank<&SourceBase::PlaySweepSound, 0>);
    schema.Method("flatIronWork", &AudioScript::FromBank<&SourceBase::PlayFrictionsSound, kAny>);
    schema.Method("PowderPuffWork", &AudioScript::PowderPuffWork);
    schema.Method("PaperTearing", &AudioScript::PaperTearing);
    schema.Method("PlayCloseHair", &AudioScript::Silence);
}

// Both singletons have to be set by the time content calls this.
void AudioScript::PowderPuffWork() const {
    SourceBase::instance->PlaySweepSound(1);
    VibrationController::instance->Impact();
}

}  // namespace core
