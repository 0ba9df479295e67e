#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/vocabulary.h"

namespace core {

/// A panel that offers something for a video. It is opened by showing its node, answers once for each opening, and
/// closes with a clip that ends by hiding the node.
class ModalPanel : public Component {
public:
    static void Describe(Schema<ModalPanel>& schema);
    void Check(ContentCheck& check) const override;

    void ClickMainBut();
    void ClickCloseBut();
    void VideoCallBack(bool isSuccess);

    Ref<Button> MainBut;
    Ref<Button> CloseBut;

protected:
    explicit ModalPanel(std::string closingClip = "PanelDisable") : closingClip_(std::move(closingClip)) {}

private:
    virtual void OnOpened() {}
    /// The video was watched. Runs before the closing clip starts.
    virtual void Grant() {}
    /// The close button was pressed. Runs after the closing clip has started.
    virtual void Decline() {}

    void OnEnable() final;
    void OnFirstFrame() final;
    void Close();

    std::string closingClip_;
    bool answered_ = false;
};

}  // namespace core
