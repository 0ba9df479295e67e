#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "sdk/binding/singleton.h"
#include "sdk/config/sdk_config_data.h"

namespace engine {
class Text;
}

namespace sdk {

/// The developers' panel for trying the SDK layer by hand: a grid of keys that call the adverts, analytics, the
/// privacy dialog and every backend operation, and a label for what comes back. Only the Debug scene has one.
///
/// "测试" opens and closes the grid; "隐藏" takes the whole panel away until the game ends.
class TestSDK final : public Singleton<TestSDK> {
public:
    /// What lasts for the launch, whichever panel is on screen.
    struct Flags {
        bool TEST = false;
        bool HIDE = false;
        bool SKIP_ADS = false;
        bool USE_SDK_LOG = false;
    };

    static void Describe(Schema<TestSDK>& schema);
    static Flags& GetFlags() { return Global<Flags>(); }

    static constexpr float coef = 0.04F;
    static constexpr int kLastRow = 7;
    static constexpr int kLastColumn = 9;

    /// Puts a key with this caption at this place of the grid.
    Node& GUIButton(int row, int column, const std::string& text, std::function<void()> action);

    /// Puts a one-line field of this width at the next free place of the top row, showing `text`. `edited` hears the
    /// whole text after each change that is typed; the field's `GetText` is the edited text at any time.
    Node& GUITextField(const std::string& text, float width, std::function<void(const std::string&)> edited = {});

    /// Where results are written.
    Ref<engine::Text> logLabel;
    /// A key of the grid.
    Prefab key;
    /// A field of the top row.
    Prefab field;

private:
    void OnFirstFrame() override;
    void Measure();
    void ShowState();
    void Write(const std::string& line) const;
    void AddKeys();
    void AddAdvertKeys();
    void AddPlatformKeys();
    void AddBackendKeys();
    void AddAccountKeys();
    void AddMomentKeys();
    void Advert(AdsType type, const std::string& args, const char* successLine) const;
    void UploadImage();
    static void madecoffee();

    float startPos_x = 150;
    float startPos_y = 150;
    float buttonSize_Width = 180;
    float buttonSize_Height = 100;
    float interval_x = 30;
    float interval_y = 30;
    /// How much of the top row the fields take.
    float fieldsWidth_ = 0;
    /// Every key and field. "测试" stays while the grid is closed.
    std::vector<Ref<Node>> grid_;
};

}  // namespace sdk
