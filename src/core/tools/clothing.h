#pragma once

#include "core/tools/animated_tool.h"

namespace core {

class DrawDashedLine;

/// Carries a garment or an accessory to its slot on the customer. Tool id 0 is the outfit, 1 the control part of the
/// first headwear, and a higher id that entry of the customer's `Clothing` list.
class Clothing final : public AnimatedTool {
public:
    static void Describe(Schema<Clothing>& schema);

    void Check(ContentCheck& check) const override;

    /// It starts locked.
    bool ClothingLocked = false;
    /// The item as it is carried, and as the panels show it.
    Ref<SpriteRenderer> downSprite;

private:
    void OnFrame() override;
    void StateOnReady() override;
    void StateOnMoving() override;
    void DelayOnMoving(bool Limit) override;
    void StateOnUsing() override;
    void StateOnUsed() override;

    void AskToUnlockClothing(const std::string& id);
    void FindSlot();
    void Working();
    void HideFrame() const;

    Ref<DrawDashedLine> dashedLine;
};

}  // namespace core
