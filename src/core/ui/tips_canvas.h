#pragma once

#include "engine/vocabulary.h"

namespace core {

/// Keeps the canvas of notices, which lies over everything else, across scenes.
class TipsCanvas final : public Component {
public:
    static void Describe(Schema<TipsCanvas>& schema);
    static inline Ref<TipsCanvas> instance;

    Ref<Node> AgeTipsObj;

private:
    void OnFirstFrame() override;
};

}  // namespace core
