#pragma once

#include "core/data/tool_records.h"
#include "core/flow/flat_iron_hair_point.h"

namespace core {

/// A piece of hair for the point scissors, with its cut points in cutting order.
struct CutHairObjClass {
    static void Describe(Schema<CutHairObjClass>& schema);

    Ref<Node> HairObj;
    Refs<Node> HairPoint;
};

/// The parts of a customer that tools work on: lists that the content fills, and fixed paths below this node.
/// A lookup whose path or entry the customer lacks is a fault.
class RoleSpritePath final : public Component {
public:
    static void Describe(Schema<RoleSpritePath>& schema);

    /// "Hair/TriggerTran1" for 1, "Hair/TriggerTran2" for 2, else "Hair/TriggerTran"; none if it is missing.
    Ref<Node> getHairTriggerPoint(int id) const;
    /// `ScissorsHair`; for `None` and `All`, "Hair/Hair-1/hair-2" and its pieces "hair-2 (1)" to "hair-2 (5)".
    Refs<Node> getScissorsHair(Attribution att) const;
    /// Null for anyone but a `Woman`.
    const std::vector<CutHairObjClass>* getNewScissorsHair(Attribution att) const;
    /// 0: the first piece and the main hair; 1: the finished hair; 2: the third hair; 3: the first piece;
    /// 4: the main hair.
    Refs<Node> getHair(int id) const;
    Ref<Node> GetHair2() const;
    /// 0: `deEyebrow`; 1: `Eyebrow1`; 2: `Eyebrow2`.
    Refs<Node> getEyebrow(int id) const;
    /// The left and right of a style.
    Refs<Node> getEyeShadow(int id) const;
    Refs<Node> getEyeLiner(int id) const;
    Refs<Node> getNose(int id) const;
    /// "face-black/dirt-1", "dirt-2" and "dirt-5", then "Nose/dirt".
    Refs<Node> getFaceDirt() const;

    const Refs<Node>& getHairStain() const { return HairStain; }
    const Refs<Node>& getFloralDirt() const { return FloralDirt; }
    const Refs<core::FlatIronHairPoint>& getFlatIronPoint() const { return FlatIronHairPoint; }
    const Refs<Node>& getVibrissa() const { return vibrissa; }
    const Refs<Node>& getCream() const { return Cream; }
    const Refs<Node>& getSwelling() const { return Swelling; }
    const Refs<Node>& getDirtCream() const { return DirtCream; }
    const Refs<Node>& getMouseDehiscence() const { return MouseDehiscence; }
    const Refs<Node>& getDirt() const { return dirt; }
    const Refs<Node>& getKeratin() const { return keratin; }
    const Refs<Node>& getEyeWhite() const { return EyeWhite; }
    const Refs<Node>& getLenses() const { return Eye; }
    const Refs<Node>& getEyeline() const { return Eyeliner; }
    const Refs<Node>& getEyelash() const { return Eyelash; }
    const Refs<Node>& getRouges() const { return rouges; }
    const Refs<Node>& getWhiteSkin() const { return bodyFace; }

    /// Hides `ScissorsHair` and shows `HairBand_Show`.
    void ShowHairBand();
    /// The look that she came with, or the finished one.
    void SetRoleState(bool _default);

    // Hair.
    Ref<Node> hairLine;
    Refs<Node> SetUIHair;
    Refs<core::FlatIronHairPoint> FlatIronHairPoint;
    Refs<Node> HairStain;
    Refs<Node> ScissorsHair;
    std::vector<CutHairObjClass> NewScissorsHair;
    Refs<Node> HairBand_Show;

    // Brows and eyes. `Eyeliner` and `EyeShadow` come in pairs.
    Refs<Node> deEyebrow;
    Refs<Node> Eyebrow1;
    Refs<Node> Eyebrow2;
    Ref<Node> deEye;
    Refs<Node> Eye;
    Refs<Node> Eyelash;
    Refs<Node> Eyeliner;
    Refs<Node> EyeShadow;
    Refs<Node> EyeWhite;

    // Before, then after. `Mouse` is the mouth; `Clothing` may go on with one slot for each further garment.
    Refs<Node> Nose;
    Refs<Node> Mouse;
    Refs<Node> Clothing;

    // Skin.
    Refs<Node> bodyFace;
    Refs<Node> rouges;
    Refs<Node> vibrissa;
    Refs<Node> Cream;
    Refs<Node> Swelling;
    Refs<Node> DirtCream;
    Refs<Node> MouseDehiscence;
    Refs<Node> keratin;
    Refs<Node> dirt;
    Refs<Node> FloralDirt;
    Refs<Node> mustache;
    Refs<Node> wrinkle;
    Refs<Node> eyedirt;
    Refs<Node> nosedirt;
    Ref<Node> FaceYellow;

private:
    void Check(ContentCheck& check) const override;
};

}  // namespace core
