#pragma once

#include <deque>
#include <functional>
#include <map>

#include "autoplay/finger.h"
#include "autoplay/launched.h"
#include "autoplay/screen_view.h"
#include "engine/base/random.h"

namespace autoplay {

struct NewcomerReport {
    /// From 1.
    int level = 0;
    double seconds = 0;
    /// As its title reads on the screen.
    std::string slowestTool;
    double slowestSeconds = 0;
    /// Times that nothing on the screen said what to do for a while.
    int lost = 0;
};

/// Plays as someone who has never seen the game: every decision comes from what the frame draws, through
/// `LookAtScreen`, with a hand's aim and a person's reaction time. It fails the run, saving the frame, when the screen
/// leads a person astray.
class Newcomer {
public:
    /// `beforeLook` runs on every frame before the newcomer looks at it; a test may hide things with it.
    explicit Newcomer(Launched& game, std::function<void()> beforeLook = {});

    /// Plays up to the end panel and on until the next level has loaded.
    NewcomerReport PlayLevel();

    /// Plays until `done`, for at most so many game seconds, after which it throws.
    void PlayUntil(const std::function<bool()>& done, double seconds);

    /// What it saw in the last frame.
    const ScreenView& LastView() const { return view_; }
    /// Where the finger went down, in order.
    const std::vector<Vec2>& Presses() const { return presses_; }
    int LostCount() const { return lostTotal_; }

private:
    enum class Act { Rest, Tap, Hold, Drag, Rub };

    /// What the hand is doing until the next decision.
    struct Plan {
        Act act = Act::Rest;
        /// Where to press, or where the held item has to go.
        Vec2 point{};
        /// For a drag with nothing held: where to press first, as the hint showed where it starts.
        std::optional<Vec2> from;
        /// For rubbing: the area to go over.
        Rect area{};
        float seconds = 0;
        std::string why;
        /// Which of the things that people try, if it is one.
        int tried = -1;
    };

    /// The hint either rests and blinks where it points, or travels from one spot to another, maybe to and fro.
    struct HintTrack {
        std::deque<std::pair<double, Vec2>> tips;
        bool travelling = false;
        std::optional<Vec2> restsAt;
        /// Where its last journey began and ended.
        std::optional<Vec2> from;
        std::optional<Vec2> to;
    };

    void PlayFrame();
    void Watch();
    void Decide();
    void Trace() const;
    void Adopt(const Plan& next, bool afresh = false);
    std::optional<Plan> Answer();
    std::size_t ChooseOnDisc();
    std::optional<Plan> Cue();
    std::optional<Plan> FollowHint();
    Plan Repertoire();
    std::optional<Plan> Try(int tried, std::optional<Vec2> held);
    void Act(float seconds);
    void Hold();
    void Drag(float seconds);
    void Rub(float seconds);
    std::vector<Vec2> RubPath(const Rect& area) const;
    static Vec2 Along(const std::vector<Vec2>& path, float distance);
    Plan RubOver(const Rect& area, std::string why) const;
    void PressAt(Vec2 point);
    void Release();
    void NoteNewCue();
    void TrackHint();
    void CheckBar();
    void CheckPresses();
    void CheckHintLoss();
    void CheckCarry();
    void CheckDrop();
    void CheckTime();
    [[noreturn]] void Fail(const std::string& detector);

    Vec2 Aim(Vec2 point) const;
    std::optional<SeenHeld> HeldNow() const;
    std::optional<Vec2> HeldAt() const;
    bool Holds() const { return !view_.heldThings.empty(); }
    /// The bar grew a moment ago: whatever the hand does works.
    bool Works() const;
    bool CountsDown() const;
    std::optional<Rect> NearestFrame(Vec2 to) const;
    std::optional<Rect> NearestStain(Vec2 to) const;
    /// The hint points where following it did nothing.
    bool Fruitless() const;
    void WatchGrab();
    bool Carries() const;
    Vec2 Steered() const;
    void NoteMiss();
    bool Grasping() const;
    void MoveFinger(Vec2 step, float seconds);
    float Width() const { return view_.PictureWidth(); }
    float FrameTime() const { return 1.0F / static_cast<float>(game_.settings.fps); }
    double Now() const;

    Launched& game_;
    std::function<void()> beforeLook_;
    Finger finger_;
    Random random_;
    ScreenView view_;
    ScreenView before_;
    std::vector<Vec2> presses_;

    Plan plan_;
    float untilDecision_ = 0;
    double lastDecision_ = 0;
    float planAge_ = 0;
    float atGoal_ = 0;
    /// The bar grew while the held thing was at the goal.
    bool workedThere_ = false;
    bool tapped_ = false;
    /// How far along its path the rub has gone.
    float rubbed_ = 0;
    Vec2 aimError_{};
    /// Seconds with nothing on the screen to say what to do.
    float idle_ = 0;
    int repertoire_ = 0;
    std::optional<int> worked_;
    int lostTotal_ = 0;
    NewcomerReport report_;
    std::optional<std::size_t> discChoice_;
    double discChosen_ = 0;
    /// Plates of the disc that brought up a panel.
    std::vector<std::size_t> refusedChoices_;
    std::optional<Vec2> lastHeld_;
    /// Where the hint rested as a thing was put down there, and when.
    std::optional<std::pair<Vec2, double>> miss_;
    /// Things are brought by where a hand holds them rather than where they work.
    bool byGrip_ = false;
    /// Where the thing that the finger carried was as it let go, for the current tool.
    std::optional<Vec2> letGo_;
    /// Where the finger and the thing that it took hold of were lately, to tell whether that comes along.
    struct Grab {
        struct Seen {
            double at;
            Vec2 finger;
            Vec2 thing;
        };
        std::deque<Seen> seen;
        bool carries = true;
        bool follows = true;
        /// Where the thing under the finger was drawn as it went down, and when.
        std::optional<Vec2> pressedOn;
        double since = 0;
    };
    std::optional<Grab> grabbed_;
    float lifted_ = 0;

    HintTrack hint_;
    // The detectors' memories.
    float barFull_ = 0;
    /// What the screen drew last frame, but for what the finger carries.
    std::size_t stillPrint_ = 0;
    float hintGone_ = -1;
    std::string hintGoneTitle_;
    std::optional<float> hintGoneBar_;
    struct Press {
        Vec2 point;
        std::size_t before;
        double at;
    };
    std::optional<Press> pendingPress_;
    int deadPresses_ = 0;
    float farFromFinger_ = 0;
    bool carried_ = false;
    std::optional<std::pair<Vec2, double>> drop_;
    int refusals_ = 0;
    std::string title_;
    double titleSince_ = 0;
    std::map<std::string, double> toolSeconds_;
    double levelStart_ = 0;
    double lastChange_ = 0;
    /// When the screen last said something new: the bar moved, or a hint or frames showed up elsewhere.
    double newCue_ = 0;
    /// Where the hint has rested for the current tool.
    std::vector<Vec2> cueSpots_;
    /// Where the hint pointed while following it did nothing, for the current tool.
    std::vector<Vec2> fruitless_;
    double barGrew_ = -1;
    double countedDown_ = -1;
    /// Since when the game has been waiting on its buttons.
    std::optional<double> watchSince_;
};

/// The careful player's game seconds for each level, from 1, and for the barbershop at 0.
double CarefulSeconds(int level);

}  // namespace autoplay
