#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/haptics_device.h"
#include "engine/audio/sound_device.h"
#include "engine/base/math.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace engine {
class Pack;
class Renderer;
}  // namespace engine

namespace app {

/// Everything that one launch is given from outside.
struct Launch {
    std::filesystem::path pack;
    std::filesystem::path dataFolder;
    /// Loaded after the first scene, in place of the level scene.
    std::string scene;
    /// "zh" for Chinese.
    std::string language = "en";
    std::uint64_t seed = 1;
    engine::Int2 screenSize{1080, 1920};
    engine::Calendar calendar;
    std::shared_ptr<engine::SoundDevice> sound = std::make_shared<engine::SilentDevice>();
    std::shared_ptr<engine::HapticsDevice> haptics = std::make_shared<engine::StillDevice>();
};

/// Throws when the pack is missing or damaged, or lacks the scene.
std::shared_ptr<engine::Pack> OpenPack(const Launch& launch);

/// The running game. All of its state ends with this object.
class App {
public:
    /// Loads the first scene.
    explicit App(const Launch& launch) : App(launch, OpenPack(launch)) {}
    App(const Launch& launch, const std::shared_ptr<engine::Pack>& pack);

    /// Runs one frame, and draws it if given a renderer.
    void Frame(float seconds, engine::Renderer* renderer = nullptr);
    bool WantsToQuit() const { return world_.IsQuitRequested(); }

private:
    engine::World world_;
};

}  // namespace app
