#pragma once

#include "engine/vocabulary.h"

namespace core {

enum class scStage { none, show, choose, success };

/// One dot in the row that counts the tools of a tray.
class scheduleStage final : public Component {
public:
    static void Describe(Schema<scheduleStage>& schema);

    scStage stage() const { return stage_; }
    void SetStage(scStage stage);

private:
    scStage stage_ = scStage::none;
    Ref<Node> chooseObj;
    Ref<Node> SucObj;
    Ref<Node> lineObj;
};

}  // namespace core
