#pragma once

#include "core/story/plot_config.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

namespace core {

/// The outer state of a level: its talk (`Loading`), its tools (`Game`) and its ending.
enum class PlotGameState : std::uint8_t { None, Loading, Game, End };

/// A story track: the talk before a level, and the ending with its props and closing photo.
class PlotScript final : public Component {
public:
    /// Where the customer sits, in the space of her seat's parent.
    static constexpr Vec3 kSeatPosition{-5.27F, -4.2F, 0};

    static void Describe(Schema<PlotScript>& schema);

    PlotGameState State() const { return state; }
    /// Starts what the new state plays. The state that it already has changes nothing.
    void SetState(PlotGameState value);
    /// Whether the story stands still until the player taps.
    bool IsWaitingForTap() const { return waitingForTap_; }

    /// Plays the ending without a change of state.
    void OnPlotEnd();
    /// Shows what the customer of that level says, untranslated and with no taps.
    void Vlog1Show(int lv);
    /// Shows that level's props around the level's second vlog customer.
    void Vlog2Show(int lv);

    /// The ending plays as a vlog: under an overlay, without taps, stars or photo.
    bool Vlog = false;
    std::vector<PlotGameObj> PlotGround;
    Ref<Text> dialogText;
    Ref<Node> dialogObj;
    /// All of the talk, which slides away afterwards.
    Ref<Node> StartObj;
    // The two speakers, bright and shaded. `CustomerObj` is the seat of the real customer.
    Ref<Node> PlayerObj;
    Ref<Node> PlayerShadow;
    Ref<Node> CustomerObj;
    Ref<Node> CustomerShadow;
    /// Shown on the dialogue box while the customer speaks, so that her lines are not read as the stylist's.
    Ref<Node> customerTail;
    /// The closing photo, which the right hand takes at `insDot` and which gathers its subjects under `poltControl`.
    Ref<Node> InsObj;
    Ref<Node> insDot;
    Ref<Node> poltControl;
    /// Where the left hand holds the customer.
    Ref<Node> customerDot;
    Ref<Node> vlogTran;
    Refs<ClipPlayer> vlogLineAni;

private:
    void Check(ContentCheck& check) const override;
    void OnCreate() override;
    void OnFrame() override;

    /// A scene with a single customer has a single entry, whatever the level.
    template <class T>
    static const T& OfLevel(const std::vector<T>& entries, int lv) {
        return entries.at(entries.size() == 1 ? 0 : static_cast<std::size_t>(lv));
    }
    const PlotStage& StageOf(int lv) const { return OfLevel(plotConfig.plotStages, lv); }
    const PlotGameObj& EndingOf(int lv) const { return OfLevel(PlotGround, lv); }
    Routine WaitForTap();

    void OnPlotStart();
    Routine IeStartPlot();
    void ShowSpeaker(TalkCharacter speaker);
    Routine showLabel(std::string line);
    Routine OnPlotGame();

    Routine IeEndPlot();
    Routine IeVlog2(int lv);
    void CopyProps(int lv, Node& parent);
    Routine TakeCustomerAway(int lv);
    Routine DragCustomer(Vec2 target);
    void ShowVlogOverlay();
    Routine ShowProp(Ref<Node> prop);
    Routine TakePhoto();

    PlotConfig plotConfig;
    PlotGameState state = PlotGameState::None;
    /// The copies of the ending's props.
    Refs<Node> props_;
    bool waitingForTap_ = false;
};

}  // namespace core
