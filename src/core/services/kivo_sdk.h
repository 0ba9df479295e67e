#pragma once

#include <string>

#include "engine/vocabulary.h"

namespace core {

/// The game's one door to adverts and to progress reports. The operations need no instance.
class KivoSDK final : public Component {
public:
    using Answer = Callback<bool>;

    /// Answers true after a completed view, false after a skipped one, and not at all when no video is shown.
    static void PlayVideoAds(Answer callback, const std::string& args);
    static void PlayInterAds(Answer callback, const std::string& args);
    static void PlayBannerAds(Answer callback, const std::string& args);

    static void MissionStarted();
    static void MissionFinish(bool isSucc);

private:
    void OnCreate() override;
};

}  // namespace core
