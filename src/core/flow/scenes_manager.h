#pragma once

#include <string>

namespace core {

/// The scene that levels are played in. Reach it with `Global<LevelScene>()`; `--scene` names another.
struct LevelScene {
    std::string name = "PlotGame";
};

class ScenesManager {
public:
    /// Takes down the level's interface and loads the level scene anew at the end of the frame.
    static void LoadSceneAsync();
};

}  // namespace core
