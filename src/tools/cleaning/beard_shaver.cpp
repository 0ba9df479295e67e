/*
 * Shaves with a head that bends once the right hand has taken the tool; ShavingTool runs the
 * strokes, while the overrides here change the picture and the turn, show an effect at each
 * finished area and start the next tool.
 */
#include "tools/cleaning/beard_shaver.h"

#include "core/flow/level_manager.h"
#include "engine/scene/schema.h"

namespace tools {
namespace {

constexpr Vec3 kWorkingTurn{0, 0, 60};
constexpr float kTurnSeconds = 0.5F;

}  // namespace

void BeardShaver::Describe(Schema<BeardShaver>& schema) {
    schema.Extends<ShavingTool>();
    schema.Required("straight", &BeardShaver::straight);
    schema.Required("bend", &BeardShaver::bend);
}

void BeardShaver::PickUp() {
    const auto taken = [this] {
        ChangeSprite(false);
        // The turn takes half a second, but BeginShaving does not wait for it.
        StartTween(*this, TurnTo(GetNode(), kWorkingTurn, kTurnSeconds));
        RequestGameView();
        BeginShaving();
    };
    HoldWithHand(Hand::Right, rightHandDot, "catchholdof");
    Sequence_Take(GetNode(), true, {this, taken});
}

void BeardShaver::OnAreaDone(const Eyebrow& area) {
    Customer().ShowEffect(area.GetNode().Position());
}

void BeardShaver::ChangeSprite(bool isStraight) const {
    straight->SetActive(isStraight);
    bend->SetActive(!isStraight);
}

void BeardShaver::StateOnUsed() {
    ShavingTool::StateOnUsed();
    ReleaseHand(rightHandDot ? Hand::Right : Hand::Left);
    Customer().StartTool();
}

void BeardShaver::OnReset() {
    ShavingTool::OnReset();
    // The tool turns back over half a second, while the straight picture returns at once.
    StartTween(*this, TurnTo(GetNode(), {}, kTurnSeconds));
    ChangeSprite(true);
}

}  // namespace tools
