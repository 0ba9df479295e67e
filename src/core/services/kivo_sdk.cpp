#include "core/services/kivo_sdk.h"

#include <fmt/core.h>

#include "core/data/game_data.h"
#include "engine/scene/world.h"

namespace core {

// No advertising network is connected, so no request shows anything or is answered.
void KivoSDK::PlayVideoAds(Answer /*callback*/, const std::string& /*args*/) {}
void KivoSDK::PlayInterAds(Answer /*callback*/, const std::string& /*args*/) {}
void KivoSDK::PlayBannerAds(Answer /*callback*/, const std::string& /*args*/) {}

void KivoSDK::MissionStarted() {
    LogInfo(fmt::format("StartLevel _ Level{}", GameData::lvId()));
}

void KivoSDK::MissionFinish(bool isSucc) {
    LogInfo(fmt::format("{} _ Level{}", isSucc ? "LevelComplete" : "LevelFailed", GameData::lvId()));
}

void KivoSDK::OnCreate() {
    World::Current().KeepAcrossScenes(GetNode());
}

}  // namespace core
