#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/prefab.h"
#include "engine/vocabulary.h"

namespace core {

enum class TalkCharacter : std::uint8_t { Player, Customer };

constexpr auto NamesOf(TalkCharacter /*speaker*/) {
    return std::array{"Player", "Customer"};
}

/// One line of talk.
struct PlotInfo {
    static void Describe(Schema<PlotInfo>& schema);

    TalkCharacter _name = TalkCharacter::Player;
    /// A key of the text tables.
    std::string label;
};

/// The story of one level.
struct PlotStage {
    static void Describe(Schema<PlotStage>& schema);

    /// Where the ending drags the customer's seat, in its parent's space.
    Vec2 endCustomerPos{};
    std::vector<PlotInfo> plotInfos;
};

/// The stories of all levels.
struct PlotConfig {
    static void Describe(Schema<PlotConfig>& schema);
    static PlotConfig Load();

    std::vector<PlotStage> plotStages;
};

/// One prop of an ending.
struct PlotItemInfo {
    static void Describe(Schema<PlotItemInfo>& schema);

    Prefab objs;
    /// The customer takes on her finished look when this prop is shown.
    bool isChangeCloth = false;
    /// The ending waits for a tap after this prop.
    bool isClickNext = false;
};

/// The props of one level's ending, in order. The last one is in the closing photo.
struct PlotGameObj {
    static void Describe(Schema<PlotGameObj>& schema);

    std::vector<PlotItemInfo> gameObjects;
};

}  // namespace core
