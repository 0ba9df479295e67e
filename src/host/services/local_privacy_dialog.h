#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/platform/privacy_plugin.h"

namespace host {

/// The privacy dialog as a modal card. Its language follows the request, not the game's text tables.
class LocalPrivacyDialog final : public sdk::PrivacyPlugin {
public:
    /// The dialog's texts in one language. Those of a Chinese request replace the last three.
    struct Wording {
        static void Describe(engine::Schema<Wording>& schema);

        std::string title;
        std::string accept;
        std::string refuse;
        std::string message;
        std::string firstCaption;
        std::string secondCaption;
    };

    static void Describe(engine::Schema<LocalPrivacyDialog>& schema);

    void _PolicyDialog(const sdk::PolicyRequest& request) override;
    bool IsOpen() const { return card->IsActive(); }

    engine::Ref<engine::Button> accept;
    engine::Ref<engine::Button> refuse;
    engine::Ref<engine::Button> firstLink;
    engine::Ref<engine::Button> secondLink;
    engine::Ref<engine::Text> message;

private:
    void OnCreate() override;
    void Answer(std::string_view method);

    engine::Ref<engine::Node> card;
    engine::Ref<engine::Text> title;
    Wording chinese;
    Wording english;
    sdk::PolicyRequest request_;
};

}  // namespace host
