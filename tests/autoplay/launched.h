#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "autoplay/settings.h"
#include "engine/base/log.h"
#include "engine/graphics/bitmap.h"
#include "support/temp_folder.h"

namespace host {
class Window;
}

namespace autoplay {

std::shared_ptr<engine::Pack> ShippedPack();

/// The real game with the real pack, on a clock that runs as fast as the machine allows.
class Launched {
public:
    /// With no `dataFolder` it starts from an empty one, in which only the first level to play is stored.
    explicit Launched(const Settings& settings, const std::filesystem::path& dataFolder = {},
                      std::shared_ptr<engine::Pack> pack = ShippedPack());
    virtual ~Launched();

    /// Throws when the frame logs a fault.
    virtual void Step(float seconds);
    /// Quits, and starts again from what was saved.
    void Relaunch();
    /// Draws offscreen, in a window that opens when first needed.
    engine::Renderer& GetRenderer();
    /// The screen as it is now.
    engine::Bitmap Screenshot();
    /// The screen that the game gets in a window of this size, as the real window gives it: a window wider or taller
    /// than a phone or a tablet keeps bars beside the game.
    static engine::Int2 ScreenOfWindow(engine::Int2 window);
    /// The customer's head and shoulders, without the tools, hands and effects in front of her.
    engine::Bitmap Portrait(int height);
    /// Saves the screen, or another picture, under a numbered name, if frames were asked for.
    void Shoot(const std::string& name);
    void Save(const std::string& name, const engine::Bitmap& picture);

    const Settings settings;
    /// What the game asked to see in a browser; none is started.
    std::vector<std::string> openedLinks;

private:
    support::TempFolder folder_;
    std::filesystem::path dataFolder_;
    std::shared_ptr<engine::Pack> pack_;
    std::vector<std::string> faults_;
    engine::LogListener listener_;
    std::unique_ptr<host::Window> window_;
    std::unique_ptr<app::App> app_;
    int shots_ = 0;
    float secondsUndrawn_ = 0;
};

}  // namespace autoplay
