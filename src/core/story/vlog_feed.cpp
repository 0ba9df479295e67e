/*
 * Hands a camera's render target to the raw image of Vlog1, or of Vlog2 for a slide other than 1,
 * once, on the first frame.
 */
#include "core/story/vlog_feed.h"

#include "core/ui/ui_manager.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace core {

void VlogFeed::Describe(Schema<VlogFeed>& schema) {
    schema.Required("slide", &VlogFeed::slide);
}

void VlogFeed::OnFirstFrame() {
    const Ref<Node> shown = slide == 1 ? UIManager::instance->Vlog1 : UIManager::instance->Vlog2;
    shown->Get<RawImage>()->texture = GetNode().Get<Camera>()->target.texture;
}

}  // namespace core
