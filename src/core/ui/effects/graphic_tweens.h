#pragma once

#include "core/ui/effects/x_tweener.h"

namespace core {

/// Fades the graphic on its node and, with `includeChildren`, those below it.
class XTweenAlpha final : public XTweenOf<float> {
public:
    static void Describe(Schema<XTweenAlpha>& schema);
    XTweenAlpha() : XTweenOf(1) {}

    bool includeChildren = true;

private:
    float Present() const override;
    void ObjectType() override;
};

/// The same for the whole colour.
class XTweenColor final : public XTweenOf<Color> {
public:
    static void Describe(Schema<XTweenColor>& schema);
    XTweenColor() : XTweenOf(kWhite) {}

    bool includeChildren = true;

private:
    Color Present() const override;
    void ObjectType() override;
};

/// Shows the graphics for `from` seconds and hides them for `to` seconds, `count` times.
class XTweenBlink final : public XTweener {
public:
    static constexpr int kEndless = -1;
    static void Describe(Schema<XTweenBlink>& schema);

    float from = 0.5F;
    float to = 0.75F;
    int count = kEndless;
    /// Leaves them hidden at the end.
    bool deactivateWhenDone = false;
    bool includeChildren = true;

private:
    void SetValue() override;
    void ChangeValue(float factor) override { Show(factor * duration < from); }
    void Run(float step) override;
    void Show(bool shown) const;

    int blinks_ = 0;
};

}  // namespace core
