/*
 * Switches the parts of one dot to match its stage.
 */
#include "core/ui/schedule_stage.h"

#include "engine/scene/schema.h"

namespace core {

void scheduleStage::Describe(Schema<scheduleStage>& schema) {
    schema.Required("chooseObj", &scheduleStage::chooseObj);
    schema.Required("SucObj", &scheduleStage::SucObj);
    schema.Optional("lineObj", &scheduleStage::lineObj);
}

void scheduleStage::SetStage(scStage stage) {
    stage_ = stage;
    const bool reached = stage == scStage::choose || stage == scStage::success;
    chooseObj->SetActive(reached);
    SucObj->SetActive(stage == scStage::success);
    // A reached dot leaves its line and its own node as they were, so it has to go through `show`
    // first to be visible. A success keeps the chosen mark on beneath its own.
    if (reached) return;
    SetActiveIfSet(lineObj, stage == scStage::show);
    GetNode().SetActive(stage == scStage::show);
}

}  // namespace core
