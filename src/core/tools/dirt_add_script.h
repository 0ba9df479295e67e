#pragma once

#include "engine/vocabulary.h"

namespace core {

/// A patch or strip stuck on the customer. Once a tool has armed it, a tap has the right hand peel it off.
class DirtAddScript final : public Component {
public:
    static void Describe(Schema<DirtAddScript>& schema);

    /// An empty callback keeps the one given earlier.
    void EnableRemove(bool enable, const Callback<>& enableAction, const Callback<>& sucAction);
    bool CanBePeeled() const { return enableRemove_ && !isToolEnable_ && !isMove_; }

    void Check(ContentCheck& check) const override;

private:
    void OnPress() override;
    Routine Peel();
    void EndEnableTool();
    void PlayEnableSound1();
    void PlayEnableSound2();

    /// Where the right hand grips it.
    Ref<Node> handDot;

    bool enableRemove_ = false;
    bool isToolEnable_ = false;
    bool isMove_ = false;
    Callback<> enableAction_;
    Callback<> sucAction_;
};

}  // namespace core
