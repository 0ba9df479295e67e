#pragma once

#include <initializer_list>

#include "engine/animation/playback.h"
#include "engine/animation/transitions.h"

namespace engine {

/// A state machine whose states are clips. See docs/animation.md.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);
    void Check(ContentCheck& check) const override;

    bool HasState(std::string_view state) const { return states_.playback.Find(state).has_value(); }
    /// For another component's `Check`: each reports the names that are missing. A parameter is missing when no
    /// transition tests it.
    void RequireStates(ContentCheck& check, std::initializer_list<std::string_view> states) const;
    void RequireParameters(ContentCheck& check, std::initializer_list<std::string_view> parameters) const;
    void RequireEvents(ContentCheck& check, std::initializer_list<std::string_view> events) const {
        states_.playback.RequireEvents(check, events);
    }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { SetBool(name, false); }
    void SetBool(const std::string& name, bool value);
    /// Also true for a trigger that no transition has taken yet.
    bool GetBool(std::string_view name) const { return !IsStale() && parameters_.IsSet(name); }

    /// Enters the state at its beginning. Does nothing when there is none of that name.
    void Play(const std::string& state);
    const std::string& StateName() const;
    /// Laps of the present state, counting on past 1.
    float NormalizedTime() const { return IsStale() ? 0 : states_.playback.NormalizedTime(); }
    /// Changes whenever a state is entered: tells whoever waits for a state's end that it has been left.
    std::uint32_t Take() const { return states_.playback.Take(); }

    float speed = 1;
    bool unscaled = false;

private:
    struct Exits {
        Transitions when;
        Transitions after;
    };

    struct States {
        void Read(const Value& map, Reader& reader);
        void Repoint(const Remap& remap) { playback.Repoint(remap); }

        Playback playback;
        /// In the order of the clips.
        std::vector<Exits> exits;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    /// Whether the node has been hidden since the machine was last used.
    bool IsStale() const { return timesHidden_ != GetNode().TimesHidden(); }
    void RestartIfStale();
    void Advance(double seconds);
    const Exits& PresentExits() const { return states_.exits[states_.playback.Current().value()]; }
    const std::string& Entry() const { return entry_.empty() ? states_.playback.NameOf(0) : entry_; }
    std::vector<const Transitions*> AllTransitions() const;

    States states_;
    std::string entry_;
    Transitions any_;
    bool rewind_ = false;
    Parameters parameters_;
    std::optional<std::uint32_t> timesHidden_;
};

}  // namespace engine
