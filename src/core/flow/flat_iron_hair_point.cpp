/*
 * Adds up the time a tool spends on one point of the hair, and shows its effect.
 */
#include "core/flow/flat_iron_hair_point.h"

#include "core/audio/vibration_controller.h"
#include "engine/scene/schema.h"

namespace core {

void FlatIronHairPoint::Describe(Schema<FlatIronHairPoint>& schema) {
    schema.Optional("proTime", &FlatIronHairPoint::proTime);
}

void FlatIronHairPoint::ShowEffect() {
    SetActiveIfSet(GetNode().Find("Effect"), true);
    VibrationController::instance->Impact();
}

bool FlatIronHairPoint::AddProgress() {
    // A finished point answers false, so a caller that counts the true answers counts it once.
    if (isSuc) return false;
    Progress += DeltaTime();
    isSuc = Progress >= proTime;
    return isSuc;
}

}  // namespace core
