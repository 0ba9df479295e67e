/*
 * Runs a state machine on top of a `Playback`: states are its clips, and `states_.exits` holds the
 * ways out of each, under the same index. Each frame `OnAnimate` tries the transitions that need
 * no end, then `Advance` moves the playhead and tries the `after` ones at every end it meets.
 * Hiding the node makes the machine stale, and the entry points that change it call
 * `RestartIfStale` before anything else. The getters don't restart; they answer as if it had
 * happened already.
 */
#include "engine/animation/animator.h"

#include "engine/scene/clock.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

/// States of no length may lead to each other in a ring.
constexpr int kMostEndsInAFrame = 64;

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Required("states", &Animator::states_);
    schema.Optional("entry", &Animator::entry_);
    schema.Optional("any", &Animator::any_);
    schema.Optional("rewind", &Animator::rewind_);
    schema.Optional("speed", &Animator::speed);
    schema.Optional("unscaled", &Animator::unscaled);
    schema.Method("Play", &Animator::Play);
    schema.Method("SetTrigger", &Animator::SetTrigger);
}

// Splits each state into its transitions and its clip. The copy is needed because `ReadClip`
// refuses keys that it doesn't know, so the transitions' keys must be erased first.
void Animator::States::Read(const Value& map, Reader& reader) {
    if (map.AsMap().empty()) map.Fail("an animator needs a state");
    Value clips = map;
    for (auto& [name, state] : clips.AsMap()) {
        Exits& own = exits.emplace_back();
        if (const Value* when = state.Find("when")) own.when.Read(*when, reader);
        if (const Value* after = state.Find("after")) own.after.Read(*after, reader);
        // `next` goes behind the `after` transitions, so those are tried before it.
        if (const Value* next = state.Find("next")) own.after.AddLast(*next);
        for (const char* key : {"when", "after", "next"}) state.Erase(key);
    }
    playback.Read(clips, reader);
}

std::vector<const Transitions*> Animator::AllTransitions() const {
    std::vector all{&any_};
    for (const Exits& exits : states_.exits) all.insert(all.end(), {&exits.when, &exits.after});
    return all;
}

void Animator::Check(ContentCheck& check) const {
    states_.playback.Check(check);
    RequireStates(check, {Entry()});
    for (const Transitions* transitions : AllTransitions()) {
        for (const auto& [terms, target] : transitions->All()) {
            check.Require(HasState(target.AsText()), "there is no state " + target.AsText(), target.origin);
        }
    }
}

void Animator::RequireStates(ContentCheck& check, std::initializer_list<std::string_view> states) const {
    for (const std::string_view state : states) {
        check.Require(HasState(state), GetNode().Path() + " needs the state " + std::string(state));
    }
}

void Animator::RequireParameters(ContentCheck& check, std::initializer_list<std::string_view> parameters) const {
    for (const std::string_view name : parameters) {
        check.Require(std::ranges::any_of(AllTransitions(), [name](const auto* some) { return some->Tests(name); }),
                      GetNode().Path() + " needs a transition on " + std::string(name));
    }
}

void Animator::SetTrigger(const std::string& name) {
    // Must come first: a restart clears the parameters, and would wipe out the one being set.
    RestartIfStale();
    parameters_.Set(name, Parameters::Kind::Trigger);
}

void Animator::SetBool(const std::string& name, bool value) {
    RestartIfStale();
    // False is stored as absence, which is why `ResetTrigger` can use this as well.
    value ? parameters_.Set(name, Parameters::Kind::Bool) : parameters_.Clear(name);
}

void Animator::Play(const std::string& state) {
    if (!HasState(state)) return;
    RestartIfStale();
    states_.playback.Start(states_.playback.Find(state));
    // Shows the new state's pose at once; a machine that isn't running gets it from `OnEnable`.
    if (IsRunning()) states_.playback.Show();
}

const std::string& Animator::StateName() const {
    return IsStale() ? Entry() : states_.playback.NameOf(states_.playback.Current().value());
}

void Animator::OnEnable() {
    RestartIfStale();
    states_.playback.Show();
}

void Animator::OnDisable() {
    if (!rewind_ || IsEnabled()) return;
    // Comes before the restart because a channel doesn't rewind a node that is out of its reach.
    states_.playback.Recall();
    // An empty count differs from every number, which forces the restart.
    timesHidden_.reset();
    RestartIfStale();
}

void Animator::OnAnimate() {
    // `any` wins over the present state's own `when`.
    const std::string* target = any_.Take(parameters_, StateName());
    if (target == nullptr) target = PresentExits().when.Take(parameters_);
    if (target != nullptr) Play(*target);

    const auto& clock = Global<Clock>();
    const float seconds = speed * (unscaled ? clock.realDelta : clock.delta);
    // `Play` may have shown a pose that switches the node off, so this asks again.
    if (seconds > 0 && IsRunning()) Advance(seconds);
}

/// Stops at every end on the way, so that the next state gets just what is left of a long frame.
void Animator::Advance(double seconds) {
    Playback& playback = states_.playback;
    for (int ends = 0; ends < kMostEndsInAFrame && playback.TimeLeft() <= seconds; ++ends) {
        // With 0.25 s left and a frame of 0.4 s, the first step takes 0.25 and the next state gets
        // 0.15.
        const double toEnd = playback.TimeLeft();
        if (!playback.Advance(*this, toEnd)) return;
        seconds -= toEnd;
        if (const std::string* target = PresentExits().after.Take(parameters_)) {
            Play(*target);
        } else if (!playback.Loops()) {
            // With no way out the clip stays at its end, and the call below still passes on the
            // remaining time.
            break;
        }
    }
    playback.Advance(*this, seconds);
}

// Also runs on first use, when `timesHidden_` is still empty.
void Animator::RestartIfStale() {
    if (!IsStale()) return;
    timesHidden_ = GetNode().TimesHidden();
    parameters_ = {};
    states_.playback.Rewind();
    states_.playback.Start(states_.playback.Find(Entry()));
}

}  // namespace engine
