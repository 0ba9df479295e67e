#pragma once

#include "tools/cleaning/shaving_tool.h"

namespace tools {

/// A razor whose cap the left hand pulls off. Only its handle, `tuo`, leaves the tray.
class Razor final : public ShavingTool {
public:
    static void Describe(Schema<Razor>& schema);

    Node& Handle() const override { return *tuo; }

private:
    void OnCreate() override;
    /// The razor works its areas while Moving; only a Using entered with a trigger point looks for the next one.
    void StateOnUsing() override;
    void StateOnUsed() override;
    void OnReset() override;
    void PickUp() override;
    Stroke GetStroke() const override;
    void OnProgress(float share) override { tuoSprite->color = kWhite.WithAlpha(Clamp01(1 - share)); }

    void MyReset();
    void PullCapOff();
    void OnCapOff();

    Ref<Node> cap;
    Ref<Node> tuo;
    /// Where the right hand holds the handle while shaving.
    Ref<Node> tuoLeft;
    /// Fades as the work goes on.
    Ref<SpriteRenderer> tuoSprite;
    Vec3 tuoRest_{};
};

}  // namespace tools
