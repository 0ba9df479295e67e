#pragma once

#include "engine/animation/ease.h"
#include "engine/vocabulary.h"

namespace core {

/// The timer of the tweens that content places on a node. It runs on real time.
class XTweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    friend constexpr auto NamesOf(Style) { return std::array{"Once", "Loop", "PingPong"}; }

    static constexpr int kBackwards = -1;

    static void Describe(Schema<XTweener>& schema);

    /// These four go on from the present value.
    void Play();
    void PlayForward();
    void PlayReverse();
    /// Turns round.
    void PlayBack() { IsBackwards() ? PlayForward() : PlayReverse(); }
    void Stop() { playing = false; }
    /// Stops and shows this share of the way.
    void Sample(float factor);
    void SetPlayStyle(Style style) { playStyle = style; }

    Style playStyle = Style::Once;
    Ease animationCurve = Ease::Linear;
    float duration = 1;
    float startDelay = 0;
    /// When false, the tween stands still while the game is slowed.
    bool ignoreTimescale = true;
    /// `kBackwards`, or anything else for forwards.
    int reverse = 0;
    bool playing = true;
    bool resetAndPlayOnEnable = true;

protected:
    /// Takes the end points from the fields.
    virtual void SetValue() = 0;
    virtual void ChangeValue(float factor) = 0;
    /// Makes the present value the start, or the end.
    virtual void SetStartValue() {}
    virtual void SetEndValue() {}
    /// Moves the timer, once the start delay is over.
    virtual void Run(float step);

    void Finish();

    /// Negative during the start delay.
    float tweenTimer = 0;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void ReachEnd();
    bool IsBackwards() const { return reverse == kBackwards; }
};

/// A tween of one value from `from` to `to`. A subclass says only how the value is read and written.
template <class T>
class XTweenOf : public XTweener {
public:
    static void Describe(Schema<XTweenOf>& schema);

    T from;
    T to;
    T value;

protected:
    explicit XTweenOf(T initial) : from(initial), to(initial), value(initial), start_(initial), end_(initial) {}

    virtual T Present() const = 0;
    /// Writes `value` to the target.
    virtual void ObjectType() = 0;

    void SetValue() override {
        value = Present();
        Span(from, to);
    }
    void Span(T start, T end) {
        start_ = start;
        end_ = end;
    }

private:
    void ChangeValue(float factor) final {
        value = start_ + (end_ - start_) * factor;
        ObjectType();
    }
    void SetStartValue() final { Span(value, to); }
    void SetEndValue() final { Span(from, value); }

    T start_;
    T end_;
};

}  // namespace core
