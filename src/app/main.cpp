/*
 * Parses the options, then either plays or prints the answer to a help or version request. Play
 * opens the pack, log, window and devices, builds the App from them and hands its Frame to the
 * main loop. A std::exception thrown on the way unwinds those objects and ends in main as a
 * message on stderr.
 */
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/options.h"
#include "engine/assets/pack.h"
#include "engine/base/log.h"
#include "engine/graphics/png.h"
#include "host/machine.h"
#include "host/main_loop.h"
#include "host/sound/sdl_haptics_device.h"

namespace {

constexpr const char* kIcon = "app/icon";

void Play(const app::Options& options) {
    app::Launch launch{
        .pack = host::InstalledPack(),
        .dataFolder = options.dataFolder.empty() ? host::DefaultDataFolder() : options.dataFolder,
        .scene = options.scene,
        .language = options.language.empty() ? host::SystemLanguage() : options.language,
        .seed = std::random_device{}(),
    };
    // First, so that no window flashes up for a launch that is bound to fail.
    const auto pack = app::OpenPack(launch);
    // The listener is a named local so that it outlives the game declared below it.
    const engine::LogListener log(engine::LogToFile(launch.dataFolder / "lumora.log", options.verbose));

    host::Window window({.size = options.size, .fullscreen = options.fullscreen});
    if (pack->Has(engine::AssetKind::Picture, kIcon)) {
        window.SetIcon(engine::DecodePng(pack->Read(engine::AssetKind::Picture, kIcon)));
    }
    const auto sound = std::make_shared<host::SdlSoundDevice>();
    // The loop takes the concrete device and the launch a shared one, so the same object serves
    // both.
    launch.sound = sound;
    launch.haptics = std::make_shared<host::SdlHapticsDevice>();
    // The size comes from the window, as options.size may be empty.
    launch.screenSize = window.ScreenSize();

    app::App game(launch, pack);
    host::MainLoop loop(window, *sound, options.debugKeys);
    loop.Run([&](float seconds) { game.Frame(seconds, &window.GetRenderer()); });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = app::Options::Parse(argc, argv);
        if (options.answer.empty()) Play(options);
        // After a game the answer is empty, so nothing is printed.
        std::cout << options.answer;
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "lumora: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
