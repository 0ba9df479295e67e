#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace engine {

/// A value from 0 to 1 that follows the finger from left to right. Disabled, it only shows what it is told.
class Slider : public Control {
public:
    static void Describe(Schema<Slider>& schema);

    float GetValue() const { return value_; }
    /// Clamps, and raises nothing.
    void SetValue(float value);

    /// Raised when the finger changes the value.
    Signal<float> onValueChanged;

protected:
    /// Anchored at the value. The finger is measured along its parent.
    Ref<Box> handle_;

private:
    void OnEnable() override { SetValue(value_); }
    void OnDrag() override;
    virtual void Show(float value);

    /// Spans the value's share of its parent.
    Ref<Box> fill_;
    float value_ = 0;
};

/// A slider whose handle covers a share of the track and stays inside it.
class ScrollBar final : public Slider {
public:
    static void Describe(Schema<ScrollBar>& schema);

private:
    void Show(float value) override;

    float handleShare_ = 0;
};

}  // namespace engine
