/*
 * Publishes the notice canvas through `instance` and keeps its node when scenes change, from its
 * first frame on.
 */
#include "core/ui/tips_canvas.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace core {

void TipsCanvas::Describe(Schema<TipsCanvas>& schema) {
    schema.Optional("AgeTipsObj", &TipsCanvas::AgeTipsObj);
}

void TipsCanvas::OnFirstFrame() {
    instance = this;
    World::Current().KeepAcrossScenes(GetNode());
}

}  // namespace core
