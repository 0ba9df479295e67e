/*
 * Runs the game under a test's control: the constructor prepares the data folder and calls
 * Relaunch, which builds the app, and Step then advances it one frame at a time, drawing only when
 * enough time has built up. Fault lines from the log gather in faults_ and come out of Step as an
 * exception. The window behind the renderer is made on first use and outlives a relaunch, so a run
 * that draws nothing opens none.
 */
#include "autoplay/launched.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "autoplay/prompt.h"
#include "core/flow/role_item.h"
#include "engine/assets/pack.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_world.h"
#include "engine/graphics/png.h"
#include "engine/scene/schema.h"
#include "engine/storage/preferences.h"
#include "host/services/browser.h"
#include "host/services/local_ad_network.h"
#include "host/video/screen_shape.h"
#include "host/video/window.h"

namespace autoplay {
namespace {

using namespace engine;

/// Any fixed date will do: the same seed must give the same game.
constexpr double kLaunchDate = 1.8e9;

}  // namespace

std::shared_ptr<Pack> ShippedPack() {
    return Pack::Open(LUMORA_PACK);
}

Launched::Launched(const Settings& given, const std::filesystem::path& dataFolder, std::shared_ptr<Pack> pack)
    : settings(given),
      dataFolder_(dataFolder.empty() ? folder_.Path() : dataFolder),
      pack_(std::move(pack)),
      listener_([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Fault) faults_.emplace_back(line);
      }) {
    // The stored level counts from 0: to start at level 3, 2 is written. It has to be there before
    // Relaunch builds the app. A folder that the caller passed in is left as it is.
    if (dataFolder.empty() && settings.firstLevel > 1) Preferences(dataFolder_).SetInt("lvId", settings.firstLevel - 1);
    Relaunch();
}

// Defined here because the header only declares host::Window, and destroying window_ needs the
// whole type.
Launched::~Launched() = default;

Int2 Launched::ScreenOfWindow(Int2 window) {
    const TexelRect area = host::GameArea(window);
    return {area.Width(), area.Height()};
}

void Launched::Relaunch() {
    // The old app goes first; the assignment below would otherwise build the new one while the old
    // still lived.
    app_.reset();
    const app::Launch launch{
        .dataFolder = dataFolder_,
        .scene = settings.scene,
        .language = settings.language,
        .seed = settings.seed,
        .screenSize = ScreenOfWindow(settings.size),
        .calendar = {[] { return kLaunchDate + Global<Clock>().realNow; }},
    };
    app_ = std::make_unique<app::App>(launch, pack_);
    const bool offline = settings.ads == Ads::offline;
    Global<host::LocalAdNetwork::Failures>() = {.start = offline, .load = offline};
    Global<host::Browser>().launch = [this](const std::string& url) { openedLinks.push_back(url); };
}

void Launched::Step(float seconds) {
    secondsUndrawn_ += seconds;
    const bool draws = settings.drawEvery > 0 && secondsUndrawn_ >= settings.drawEvery;
    app_->Frame(seconds, draws ? &GetRenderer() : nullptr);
    if (draws) {
        window_->Present();
        secondsUndrawn_ = 0;
    }
    // The list is emptied as it throws, so a caller that catches this can go on stepping. Faults
    // logged while the app was being built surface at the first step.
    if (!faults_.empty()) throw std::runtime_error("fault: " + std::exchange(faults_, {}).front());
}

Renderer& Launched::GetRenderer() {
    if (!window_)
        window_ = std::make_unique<host::Window>(host::Window::Settings{.size = settings.size, .offscreen = true});
    return window_->GetRenderer();
}

Bitmap Launched::Screenshot() {
    DrawWorld(GetRenderer());
    return GetRenderer().ReadScreen();
}

Bitmap Launched::Portrait(int height) {
    // In world units about the tray holder, which has to exist. The frame is 8.6 by 11.3, so a
    // height of 600 gives a width of 456.
    constexpr Rect kFrame{{-4.3F, -0.7F}, {4.3F, 10.6F}};
    Node tripod("Tripod");
    tripod.SetPosition(TrayHolder()->GetNode().Position() + Vec3(kFrame.Centre(), 0));
    auto& camera = tripod.Add<Camera>();
    camera.size = kFrame.Size().y / 2;
    camera.frontLayer = SortingLayer::Default;
    camera.target.texture =
        Texture::MakeTarget(static_cast<int>(static_cast<float>(height) * kFrame.Size().x / kFrame.Size().y), height);
    DrawCamera(GetRenderer(), camera);
    return GetRenderer().ReadPixels(*camera.target.texture);
}

void Launched::Shoot(const std::string& name) {
    if (!settings.shots.empty()) Save(name, Screenshot());
}

void Launched::Save(const std::string& name, const Bitmap& picture) {
    // The first picture, named "level 1/end", becomes "001-level-1-end.png"; a slash left in would
    // point into a subfolder.
    std::string file = fmt::format("{:03}-{}.png", ++shots_, name);
    std::ranges::replace_if(
        file, [](char c) { return c == ' ' || c == '/'; }, '-');
    std::filesystem::create_directories(settings.shots);
    std::ofstream(settings.shots / file, std::ios::binary) << EncodePng(picture);
}

}  // namespace autoplay
