/*
 * Runs the life of a panel that trades a reward for a video. Showing the node resets it; after
 * that either a watched video leads to `Grant` or the close button to `Decline`, whichever comes
 * first, and both start the closing clip. `answered_` is what lets only one of them through.
 */
#include "core/ui/modal_panel.h"

#include <utility>

#include "core/services/kivo_sdk.h"
#include "core/ui/video_effect.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/schema.h"

namespace core {

void ModalPanel::Describe(Schema<ModalPanel>& schema) {
    schema.Optional("MainBut", &ModalPanel::MainBut);
    schema.Optional("CloseBut", &ModalPanel::CloseBut);
    schema.Method("ClickMainBut", &ModalPanel::ClickMainBut);
}

void ModalPanel::Check(ContentCheck& check) const {
    const Ref<ClipPlayer> player = GetNode().Get<ClipPlayer>();
    if (check.Require(static_cast<bool>(player), "a panel needs a ClipPlayer"))
        player->RequireClips(check, {closingClip_});
}

void ModalPanel::ClickMainBut() {
    // The flag is only read here, not set, so after a failed video the player can try again or
    // close the panel.
    if (!answered_) KivoSDK::PlayVideoAds({this, [this](bool isSuccess) { VideoCallBack(isSuccess); }}, "");
}

void ModalPanel::ClickCloseBut() {
    // The panel stays visible while its closing clip plays, so a second press has to be ignored.
    if (std::exchange(answered_, true)) return;
    Close();
    Decline();
}

void ModalPanel::VideoCallBack(bool isSuccess) {
    // The flag comes last in the condition, so a failed video does not use up the answer. If the
    // panel was closed during the video, nothing is granted.
    if (!isSuccess || !IsRunning() || std::exchange(answered_, true)) return;
    Grant();
    Close();
    ShowVideoEffect();
}

void ModalPanel::OnEnable() {
    answered_ = false;
    OnOpened();
}

// The buttons are wired here and not in `OnEnable`, which runs at each opening and would add the
// handlers again.
void ModalPanel::OnFirstFrame() {
    if (MainBut) MainBut->onClick.Add({this, [this] { ClickMainBut(); }});
    if (CloseBut) CloseBut->onClick.Add({this, [this] { ClickCloseBut(); }});
}

void ModalPanel::Close() {
    GetNode().Get<ClipPlayer>()->Play(closingClip_);
}

}  // namespace core
