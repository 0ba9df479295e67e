#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/screen_size.h"
#include "engine/base/log.h"
#include "host/event_pump.h"
#include "host/frame_pacer.h"
#include "host/machine.h"
#include "host/sound/sdl_haptics_device.h"
#include "host/sound/sdl_sound_device.h"
#include "host/video/window.h"

namespace {

struct Options {
    std::string dataFolder;
    std::string size;
    std::string language;
    std::string scene;
    bool fullscreen = false;
    bool debugKeys = false;
    bool verbose = false;
};

void Declare(CLI::App& command, Options& options) {
    command.set_version_flag("--version", "Lumora " LUMORA_VERSION);
    command.add_option("--data-dir", options.dataFolder, "Where progress and the log are kept")->type_name("DIR");
    command.add_option("--size", options.size, "The window's size")->type_name("WxH")->check(app::CheckScreenSize);
    command.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    command.add_option("--language", options.language, "In place of the system's")->check(CLI::IsMember({"zh", "en"}));
    command.add_option("--scene", options.scene, "Play this scene in place of the levels")->type_name("NAME");
    command.add_flag("--debug-keys", options.debugKeys, "Let the developers' keys reach the game");
    command.add_flag("--verbose", options.verbose, "Write the log to the terminal too");
}

void Loop(app::App& game, host::Window& window, host::SdlSoundDevice& sound, bool debugKeys) {
    auto& input = engine::Global<engine::Input>();
    auto& screen = engine::Global<engine::Screen>();
    screen.dotsPerInch = window.DotsPerInch();
    host::EventPump events(window, debugKeys);
    host::FramePacer pacer;
    bool minimised = false;
    while (!game.WantsToQuit() && events.Pump(input, minimised)) {
        if (window.IsMinimised() != minimised) {
            minimised = !minimised;
            sound.SetPaused(minimised);
            pacer.Restart();
        }
        if (minimised) continue;
        screen.size = window.GetRenderer().ScreenSize();
        game.Frame(pacer.WaitForFrame(screen.targetFrameRate), &window.GetRenderer());
        window.Present();
    }
}

void Play(const Options& options) {
    app::Launch launch{.pack = host::InstalledPack(), .scene = options.scene, .seed = std::random_device{}()};
    launch.dataFolder =
        options.dataFolder.empty() ? host::DefaultDataFolder() : std::filesystem::path(options.dataFolder);
    const engine::LogListener log(engine::LogToFile(launch.dataFolder / "lumora.log", options.verbose));

    host::Window window({.size = app::ParseScreenSize(options.size), .fullscreen = options.fullscreen});
    const auto sound = std::make_shared<host::SdlSoundDevice>();
    launch.sound = sound;
    launch.haptics = std::make_shared<host::SdlHapticsDevice>();
    launch.screenSize = window.GetRenderer().ScreenSize();
    launch.language = options.language.empty() ? host::SystemLanguage() : options.language;

    app::App game(launch);
    Loop(game, window, *sound, options.debugKeys);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App command("Lumora, a one-finger makeover game.", "lumora");
    Options options;
    Declare(command, options);
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        return command.exit(answered);
    }
    Play(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "lumora: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
