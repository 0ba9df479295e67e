/*
 * Binds the story's data to the keys that its content uses, and loads the plot from its config. A
 * required key has to be in the content; an optional one may be left out. The keys are plain
 * strings, so renaming a field here leaves the content's key as it was.
 */
#include "core/story/plot_config.h"

#include "engine/scene/schema.h"

namespace core {

void PlotInfo::Describe(Schema<PlotInfo>& schema) {
    schema.Required("_name", &PlotInfo::_name);
    schema.Required("label", &PlotInfo::label);
}

void PlotStage::Describe(Schema<PlotStage>& schema) {
    schema.Required("endCustomerPos", &PlotStage::endCustomerPos);
    // A stage may come without any of these, but not without `endCustomerPos`.
    schema.Optional("plotInfos", &PlotStage::plotInfos);
}

void PlotConfig::Describe(Schema<PlotConfig>& schema) {
    schema.Required("plotStages", &PlotConfig::plotStages);
}

PlotConfig PlotConfig::Load() {
    return ReadData<PlotConfig>("Config/PlotConfig");
}

void PlotItemInfo::Describe(Schema<PlotItemInfo>& schema) {
    schema.Required("objs", &PlotItemInfo::objs);
    schema.Optional("isChangeCloth", &PlotItemInfo::isChangeCloth);
    schema.Optional("isClickNext", &PlotItemInfo::isClickNext);
}

void PlotGameObj::Describe(Schema<PlotGameObj>& schema) {
    schema.Required("gameObjects", &PlotGameObj::gameObjects);
}

}  // namespace core
