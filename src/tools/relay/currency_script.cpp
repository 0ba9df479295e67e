/*
 * Gives animation clips method names to call and hands each call on to the tool that the animated
 * node belongs to. Describe publishes the names; a relay method then tries one or more tool types
 * with Forward, which looks through the parents afresh and skips a type that isn't there, so one
 * event name can serve several tools. The component keeps nothing from one call to the next. Apart
 * from the relays, OnEnable hides or destroys its own node after a delay, and two methods play
 * sounds through SourceBase::instance, which has to be set by then.
 */
#include "tools/relay/currency_script.h"

#include "core/audio/source_base.h"
#include "engine/scene/schema.h"
#include "tools/cleaning/cleansing_wipe.h"
#include "tools/cleaning/cream_tool.h"
#include "tools/cleaning/eye_mask_patch.h"
#include "tools/cleaning/tweezers.h"
#include "tools/hairstyle/dye_tool.h"
#include "tools/hairstyle/new_sisscors.h"
#include "tools/hairstyle/scissors.h"
#include "tools/makeup/air_cushion.h"
#include "tools/makeup/concealer.h"
#include "tools/makeup/diy_eye_shadow.h"
#include "tools/makeup/diy_lipstick.h"
#include "tools/makeup/eye_black.h"
#include "tools/makeup/eye_shadow.h"
#include "tools/makeup/eyelashes.h"
#include "tools/makeup/eyelid_tape.h"
#include "tools/makeup/eyeliner.h"
#include "tools/makeup/lipstick.h"
#include "tools/makeup/nasal_shadow.h"
#include "tools/makeup/rouge.h"

namespace tools {

void currencyScript::Describe(Schema<currencyScript>& schema) {
    // Content may leave both fields out; with their defaults, false and 0, OnEnable does nothing.
    schema.Optional("isDestroy", &currencyScript::isDestroy);
    schema.Optional("time", &currencyScript::time);
    // OnEnable asks for this method by the same string, so the two have to be changed together.
    schema.Method("HideThisObj", &currencyScript::HideThisObj);
    schema.Method("ScissorsWork", &currencyScript::ScissorsWork);
    schema.Method("ScissorsCutHair", &currencyScript::ScissorsCutHair);
    schema.Method("SissorsHandAniWork", &currencyScript::SissorsHandAniWork);
    schema.Method("FlatIronWork", &currencyScript::FlatIronWork);
    schema.Method("TweezersClamp", &currencyScript::TweezersClamp);
    schema.Method("PuffDipping", &currencyScript::PuffDipping);
    schema.Method("PuffWork", &currencyScript::PuffWork);
    schema.Method("LipstickEnableEnd", &currencyScript::LipstickEnableEnd);
    schema.Method("NailAddLayer", &currencyScript::NailAddLayer);
    schema.Method("knocking", &currencyScript::knocking);
    schema.Method("HideLeftHand", &currencyScript::HideLeftHand);
    schema.Method("OralLiquidOpenCover", &currencyScript::OralLiquidOpenCover);
    schema.Method("OralLiquidEnableEnd", &currencyScript::OralLiquidEnableEnd);
    schema.Method("EyelashEnableEnd", &currencyScript::EyelashEnableEnd);
    schema.Method("EyelidTapeWork", &currencyScript::EyelidTapeWork);
    schema.Method("EyelidTapeGet", &currencyScript::EyelidTapeGet);
    schema.Method("containerEnd", &currencyScript::containerEnd);
    schema.Method("EnableEnd", &currencyScript::EnableEnd);
    schema.Method("cleansingHideLid", &currencyScript::cleansingHideLid);
    schema.Method("combGetLiquid", &currencyScript::combGetLiquid);
    schema.Method("ShowLiquid1", &currencyScript::ShowLiquid1);
    schema.Method("ShowLiquid2", &currencyScript::ShowLiquid2);
}

// A positive time hides the node after that delay; with isDestroy set as well, destruction is
// asked for with the same delay. With a time of 0 nothing is hidden, and isDestroy asks for
// destruction with no delay.
void currencyScript::OnEnable() {
    if (time > 0) CallLater("HideThisObj", time);
    if (isDestroy) GetNode().Destroy(time);
}

void currencyScript::ScissorsWork() {
    Forward<scissors>(&scissors::ScissorsClick);
    Forward<NewSisscors>(&NewSisscors::ScissorsClick);
}

// NewSisscors isn't tried here, so under that tool alone the event has no effect.
void currencyScript::ScissorsCutHair() {
    Forward<scissors>(&scissors::ScissorsCut);
}

void currencyScript::SissorsHandAniWork() {
    Forward<scissors>(&scissors::PlayHandAni);
    Forward<NewSisscors>(&NewSisscors::PlayHandAni);
}

void currencyScript::FlatIronWork() {}

void currencyScript::TweezersClamp() {
    Forward<tweezers>(&tweezers::Clamp);
}

void currencyScript::PuffDipping() {
    Forward<airCushion>(&airCushion::PuffDipping);
}

void currencyScript::PuffWork() {
    Forward<airCushion>(&airCushion::Work);
}

void currencyScript::LipstickEnableEnd() {
    Forward<lipstick>(&lipstick::LipstickEnableEnd);
    Forward<DiyLipstick>(&DiyLipstick::LipstickEnableEnd);
    Forward<eyeliner>(&eyeliner::LipstickEnableEnd);
    // Rouge and EyeMaskPatch name their method for this event differently from the rest, so a
    // search for LipstickEnableEnd misses them.
    Forward<Rouge>(&Rouge::EnableEnd);
    // Its opening ends here too, or it would never be free to move.
    Forward<NasalShadow>(&NasalShadow::LipstickEnableEnd);
    Forward<EyeBlack>(&EyeBlack::LipstickEnableEnd);
    Forward<EyeShadow>(&EyeShadow::LipstickEnableEnd);
    Forward<DiyEyeShadow>(&DiyEyeShadow::LipstickEnableEnd);
    Forward<EyeMaskPatch>(&EyeMaskPatch::ToolEnableEnd);
}

void currencyScript::NailAddLayer() {
    Forward<EyeMaskPatch>(&EyeMaskPatch::pasteAddLayer);
}

void currencyScript::knocking() {
    SourceBase::instance->PlayKnockingPaperLongSound(1);
}

void currencyScript::HideLeftHand() {
    Forward<lipstick>(&lipstick::HideLeftHand);
}

void currencyScript::OralLiquidOpenCover() {
    Forward<Eyelashes>(&Eyelashes::OrOpenCover);
}

void currencyScript::OralLiquidEnableEnd() {
    Forward<Eyelashes>(&Eyelashes::OrEnableEnd);
}

void currencyScript::EyelashEnableEnd() {
    Forward<Eyelashes>(&Eyelashes::EyelashEnableEnd);
    // EyeMaskPatch tells two events apart: this one reaches its EnableEnd, while LipstickEnableEnd
    // reaches its ToolEnableEnd.
    Forward<EyeMaskPatch>(&EyeMaskPatch::EnableEnd);
}

void currencyScript::EyelidTapeWork() {
    Forward<EyelidTape>(&EyelidTape::EyelidTapeWork);
}

void currencyScript::EyelidTapeGet() {
    Forward<EyelidTape>(&EyelidTape::EyelidTapeGet);
}

void currencyScript::containerEnd() {
    Forward<DyeTool>(&DyeTool::containerEnd);
}

// Rouge and EyeMaskPatch have an EnableEnd too, but theirs is reached through LipstickEnableEnd
// and EyelashEnableEnd, so a clip of those tools has to name that event instead.
void currencyScript::EnableEnd() {
    Forward<DyeTool>(&DyeTool::EnableEnd);
    Forward<Concealer>(&Concealer::EnableEnd);
    Forward<ScrubCream>(&ScrubCream::EnableEnd);
    Forward<CleansingWipe>(&CleansingWipe::EnableEnd);
}

void currencyScript::cleansingHideLid() {
    Forward<CleansingWipe>(&CleansingWipe::HideLid);
}

void currencyScript::combGetLiquid() {
    Forward<DyeTool>(&DyeTool::combGetLiquid);
}

void currencyScript::ShowLiquid1() {
    Forward<DyeTool>(&DyeTool::ShowLiquid, 1);
}

// The argument isn't the number in the name: ShowLiquid1 passes 1 and this passes 0.
void currencyScript::ShowLiquid2() {
    Forward<DyeTool>(&DyeTool::ShowLiquid, 0);
    // This stands outside Forward, so the sound plays even where no DyeTool is found.
    SourceBase::instance->PlaySound(SourceBase::instance->Acne);
}

}  // namespace tools
