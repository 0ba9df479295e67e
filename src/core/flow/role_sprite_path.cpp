/*
 * Finds the parts of a customer that tools work on and switches her between looks. Parts come from
 * two sources: lists filled by the content, and fixed paths searched below this node. Lookups
 * through At and the indexed lists throw when a part is missing, whereas SetRoleState skips what
 * isn't there, so that one routine serves customers with different parts. Results are mostly new
 * lists of references, so changing a list leaves the component alone while changing a node shows
 * on the customer.
 */
#include "core/flow/role_sprite_path.h"

#include "engine/scene/schema.h"

namespace core {
namespace {

constexpr const char* Hair_1 = "Hair/Hair-1";
constexpr const char* Hair_2 = "Hair/Hair-2";
constexpr const char* Hair_3 = "Hair/Hair-1/hair-3";
// The first entry is the parent of the other five. getHair uses it alone as the first piece, so it
// must stay in front.
constexpr std::array Hair1Str{"Hair/Hair-1/hair-2",
                              "Hair/Hair-1/hair-2/hair-2 (1)",
                              "Hair/Hair-1/hair-2/hair-2 (2)",
                              "Hair/Hair-1/hair-2/hair-2 (3)",
                              "Hair/Hair-1/hair-2/hair-2 (4)",
                              "Hair/Hair-1/hair-2/hair-2 (5)"};
constexpr std::array FaceDirt{"face-black/dirt-1", "face-black/dirt-2", "face-black/dirt-5"};
constexpr const char* noseDirt = "Nose/dirt";

// The strict way to look up a path: a missing node stops with a fault that names both the root and
// the path, instead of handing on an empty reference.
Ref<Node> At(Node& root, const char* path) {
    const Ref<Node> found = root.Find(path);
    if (!found) throw Fault(root.Path() + " has no " + path);
    return found;
}

// Keeps the order of the paths. One missing path throws, so a caller doesn't get a partial list.
Refs<Node> AllAt(Node& root, std::span<const char* const> paths) {
    Refs<Node> found;
    for (const char* path : paths) found.push_back(At(root, path));
    return found;
}

// The list is flat, with two entries to a style: id 2 gives entries 4 and 5. An id past the end
// throws, and so does a negative one, which becomes a huge index when cast.
Refs<Node> PairOf(const Refs<Node>& pairs, int id) {
    const auto first = 2 * static_cast<std::size_t>(id);
    return {pairs.at(first), pairs.at(first + 1)};
}

}  // namespace

void CutHairObjClass::Describe(Schema<CutHairObjClass>& schema) {
    schema.Required("HairObj", &CutHairObjClass::HairObj);
    schema.Required("HairPoint", &CutHairObjClass::HairPoint);
}

// Everything is optional because customers differ. A list that the content leaves out stays empty,
// and a lookup by index into it throws.
void RoleSpritePath::Describe(Schema<RoleSpritePath>& schema) {
    schema.Optional("hairLine", &RoleSpritePath::hairLine);
    schema.Optional("SetUIHair", &RoleSpritePath::SetUIHair);
    schema.Optional("FlatIronHairPoint", &RoleSpritePath::FlatIronHairPoint);
    schema.Optional("HairStain", &RoleSpritePath::HairStain);
    schema.Optional("ScissorsHair", &RoleSpritePath::ScissorsHair);
    schema.Optional("NewScissorsHair", &RoleSpritePath::NewScissorsHair);
    schema.Optional("HairBand_Show", &RoleSpritePath::HairBand_Show);
    schema.Optional("deEyebrow", &RoleSpritePath::deEyebrow);
    schema.Optional("Eyebrow1", &RoleSpritePath::Eyebrow1);
    schema.Optional("Eyebrow2", &RoleSpritePath::Eyebrow2);
    schema.Optional("deEye", &RoleSpritePath::deEye);
    schema.Optional("Eye", &RoleSpritePath::Eye);
    schema.Optional("Eyelash", &RoleSpritePath::Eyelash);
    schema.Optional("Eyeliner", &RoleSpritePath::Eyeliner);
    schema.Optional("EyeShadow", &RoleSpritePath::EyeShadow);
    schema.Optional("EyeWhite", &RoleSpritePath::EyeWhite);
    schema.Optional("Nose", &RoleSpritePath::Nose);
    schema.Optional("Mouse", &RoleSpritePath::Mouse);
    schema.Optional("Clothing", &RoleSpritePath::Clothing);
    schema.Optional("bodyFace", &RoleSpritePath::bodyFace);
    schema.Optional("rouges", &RoleSpritePath::rouges);
    schema.Optional("vibrissa", &RoleSpritePath::vibrissa);
    schema.Optional("Cream", &RoleSpritePath::Cream);
    schema.Optional("Swelling", &RoleSpritePath::Swelling);
    schema.Optional("DirtCream", &RoleSpritePath::DirtCream);
    schema.Optional("MouseDehiscence", &RoleSpritePath::MouseDehiscence);
    schema.Optional("keratin", &RoleSpritePath::keratin);
    schema.Optional("dirt", &RoleSpritePath::dirt);
    schema.Optional("FloralDirt", &RoleSpritePath::FloralDirt);
    schema.Optional("mustache", &RoleSpritePath::mustache);
    schema.Optional("wrinkle", &RoleSpritePath::wrinkle);
    schema.Optional("eyedirt", &RoleSpritePath::eyedirt);
    schema.Optional("nosedirt", &RoleSpritePath::nosedirt);
    schema.Optional("FaceYellow", &RoleSpritePath::FaceYellow);
}

void RoleSpritePath::Check(ContentCheck& check) const {
    for (const CutHairObjClass& piece : NewScissorsHair) {
        check.Require(!piece.HairPoint.empty(), piece.HairObj->Name() + " has no HairPoint to cut at");
    }
}

// Uses Find rather than At, so the caller has to handle a missing node. An id of 7, for example,
// falls back to the path without a number.
Ref<Node> RoleSpritePath::getHairTriggerPoint(int id) const {
    return GetNode().Find("Hair/TriggerTran" + (id == 1 || id == 2 ? std::to_string(id) : ""));
}

// None and All search the fixed paths anew on each call; the other values get a copy of the
// content's list.
Refs<Node> RoleSpritePath::getScissorsHair(Attribution att) const {
    return att == Attribution::None || att == Attribution::All ? AllAt(GetNode(), Hair1Str) : ScissorsHair;
}

// The pointer leads into this component, so it must not outlive it. Null means that the list
// doesn't apply, while a Woman without pieces gets a list that is empty.
const std::vector<CutHairObjClass>* RoleSpritePath::getNewScissorsHair(Attribution att) const {
    return att == Attribution::Woman ? &NewScissorsHair : nullptr;
}

Refs<Node> RoleSpritePath::getHair(int id) const {
    Node& root = GetNode();
    switch (id) {
        case 0:
            return {At(root, Hair1Str[0]), At(root, Hair_1)};
        case 1:
            return {At(root, Hair_2)};
        case 2:
            return {At(root, Hair_3)};
        case 3:
            return {At(root, Hair1Str[0])};
        case 4:
            return {At(root, Hair_1)};
        // An unknown id gives an empty list rather than a fault, unlike a known id whose path is
        // missing.
        default:
            return {};
    }
}

Ref<Node> RoleSpritePath::GetHair2() const {
    return At(GetNode(), Hair_2);
}

Refs<Node> RoleSpritePath::getEyebrow(int id) const {
    switch (id) {
        case 0:
            return deEyebrow;
        case 1:
            return Eyebrow1;
        case 2:
            return Eyebrow2;
        default:
            return {};
    }
}

Refs<Node> RoleSpritePath::getEyeShadow(int id) const {
    return PairOf(EyeShadow, id);
}

Refs<Node> RoleSpritePath::getEyeLiner(int id) const {
    return PairOf(Eyeliner, id);
}

Refs<Node> RoleSpritePath::getNose(int id) const {
    // Other ids give nothing, but id 1 with a single entry in Nose still throws.
    if (id != 0 && id != 1) return {};
    return {Nose.at(static_cast<std::size_t>(id))};
}

Refs<Node> RoleSpritePath::getFaceDirt() const {
    Refs<Node> found = AllAt(GetNode(), FaceDirt);
    found.push_back(At(GetNode(), noseDirt));
    return found;
}

// Hiding comes first, so a node that stands in both lists ends up shown.
void RoleSpritePath::ShowHairBand() {
    SetAllActive(ScissorsHair, false);
    SetAllActive(HairBand_Show, true);
}

// True shows the look she came with and false the finished one. The paths go through Find and
// SetActiveIfSet, so parts that a customer lacks are passed over.
void RoleSpritePath::SetRoleState(bool _default) {
    Node& root = GetNode();
    SetActiveIfSet(root.Find(Hair_1), _default);
    for (const char* path : Hair1Str) SetActiveIfSet(root.Find(path), _default);
    for (const char* path : FaceDirt) SetActiveIfSet(root.Find(path), _default);
    SetAllActive(deEyebrow, _default);
    SetActiveIfSet(deEye, _default);

    // From here the parts belong to the finished look and take the opposite value.
    SetActiveIfSet(root.Find(Hair_2), !_default);
    for (const Refs<Node>* finished : {&Eyebrow1, &Eyebrow2, &bodyFace, &Eye, &Eyelash}) {
        SetAllActive(*finished, !_default);
    }

    // Slot 0 is the look before and slot 1 the look after. With false and three entries in
    // Clothing, slot 0 is hidden, slot 1 is shown and slot 2 keeps its state. A list with one
    // entry has that entry hidden and nothing shown in its place.
    for (const Refs<Node>* looks : {&Nose, &Mouse, &Clothing}) {
        if (!looks->empty()) looks->at(0)->SetActive(_default);
        if (looks->size() > 1) looks->at(1)->SetActive(!_default);
    }
}

}  // namespace core
