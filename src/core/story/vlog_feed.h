#pragma once

#include "engine/vocabulary.h"

namespace core {

/// Shows what the camera on its node sees on a slide of the vlog carousel, which lives in the lasting interface.
class VlogFeed final : public Component {
public:
    static void Describe(Schema<VlogFeed>& schema);

private:
    void OnFirstFrame() override;

    /// 1 or 2.
    int slide = 1;
};

}  // namespace core
