/*
 * Opens the content pack, sets up the services and globals that the game looks up by type, and
 * runs frames. OpenPack checks the requested scene before an App exists; the constructor then
 * fills in the globals, registers the components and loads the first scene, in that order, and
 * Frame drives the rest.
 */
#include "app/app.h"

#include "app/register.h"
#include "core/dev/test_anim.h"
#include "core/flow/scenes_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/graphics/draw_world.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen_reader.h"
#include "engine/input/input.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/system_language.h"
#include "engine/scene/description.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "host/device_identity.h"

namespace app {
namespace {

using namespace engine;

constexpr const char* kFirstScene = "Loading";
constexpr int kVersionCode = LUMORA_VERSION_CODE;

}  // namespace

std::shared_ptr<Pack> OpenPack(const Launch& launch) {
    std::shared_ptr<Pack> pack = Pack::Open(launch.pack);
    // The first scene is refused too, since the requested one is loaded after it.
    if (!launch.scene.empty() && (launch.scene == kFirstScene || !pack->Has(AssetKind::Scene, launch.scene))) {
        throw ContentError("there is no scene '" + launch.scene + "' to play");
    }
    return pack;
}

App::App(const Launch& launch, const std::shared_ptr<Pack>& pack) {
    if (!launch.scene.empty()) Global<core::LevelScene>().name = launch.scene;
    Provide(std::make_shared<Assets>(pack));
    Provide(std::make_shared<DataFolder>(DataFolder{launch.dataFolder}));
    Provide(std::make_shared<Preferences>(launch.dataFolder));
    Provide(std::make_shared<sdk::Device>(host::DescribeDevice(launch.dataFolder, kVersionCode)));
    Provide(std::make_shared<Random>(launch.seed));
    Provide(std::make_shared<Calendar>(launch.calendar));
    Provide(launch.sound);
    Provide(launch.haptics);
    Global<Screen>().size = launch.screenSize;
    // Everything but "zh" falls back to English.
    Global<SystemLanguage>().name = launch.language == "zh" ? "Chinese" : "English";
    // Scenes name components, so these have to be registered before LoadScene.
    RegisterAll(Global<Registry>());
    world_.LoadScene(kFirstScene);
    core::TestAnim::Initialize();
}

void App::Frame(float seconds, Renderer* renderer) {
    ScreenReader& screen = Global<ScreenReader>();
    if (renderer == nullptr) {
        // Without this, the reader of an earlier frame would stay in place with its captured
        // renderer.
        screen.read = {};
        return RunFrame(seconds);
    }
    screen.read = [renderer] { return renderer->ReadScreen(); };
    // Drawing goes in as a callback, which leaves RunFrame to decide when in the frame it happens.
    RunFrame(seconds, [renderer] { DrawWorld(*renderer); });
}

}  // namespace app
