#pragma once

#include "engine/vocabulary.h"

namespace core {

/// Shows the first scene for a moment and then starts the level.
class Loading final : public Component {
private:
    void OnFirstFrame() override;
};

}  // namespace core
