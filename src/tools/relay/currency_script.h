#pragma once

#include "engine/vocabulary.h"

namespace tools {

/// Stands on a tool's animated child and passes the events of its clips on to the tool above. On a short-lived effect
/// it hides or destroys its node after a time.
class currencyScript final : public Component {
public:
    static void Describe(Schema<currencyScript>& schema);

private:
    void OnEnable() override;
    void HideThisObj() { GetNode().SetActive(false); }

    /// Calls the method on the nearest such tool at or above this node, if there is one.
    template <class Tool, class Method, class... Arguments>
    void Forward(Method method, Arguments... arguments) const {
        if (const Ref<Tool> tool = GetNode().GetInParents<Tool>()) ((*tool).*method)(arguments...);
    }

    void ScissorsWork();
    void ScissorsCutHair();
    void SissorsHandAniWork();
    void FlatIronWork();
    void TweezersClamp();
    void PuffDipping();
    void PuffWork();
    void LipstickEnableEnd();
    void NailAddLayer();
    void knocking();
    void HideLeftHand();
    void OralLiquidOpenCover();
    void OralLiquidEnableEnd();
    void EyelashEnableEnd();
    void EyelidTapeWork();
    void EyelidTapeGet();
    void containerEnd();
    void EnableEnd();
    void cleansingHideLid();
    void combGetLiquid();
    void ShowLiquid1();
    void ShowLiquid2();

    bool isDestroy = false;
    float time = 0;
};

}  // namespace tools
