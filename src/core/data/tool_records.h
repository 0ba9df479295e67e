#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/prefab.h"

namespace engine {
struct Sprite;
}

namespace core {

/// Whom a tool is for.
enum class Attribution { None, All, Man, Woman, Fish };

constexpr auto NamesOf(Attribution /*attribution*/) {
    return std::array{"None", "All", "Man", "Woman", "Fish"};
}

/// A picture of the catalogue, for the reward panels. Only its name is kept: the catalogue lasts the whole game, and a
/// sprite held here would keep its texels on the device long after the level that drew it.
struct CataloguePicture {
    std::string name;  ///< Empty for none.

    explicit operator bool() const { return !name.empty(); }
    /// Null for none.
    std::shared_ptr<engine::Sprite> Load() const;
};

/// What a tool is for. Catalogue data: nothing in play depends on it.
enum class ToolClassification { hairstyle, clean, Makeup, dress };

/// One tool of the catalogue.
struct ToolInfo {
    std::string _name;  ///< A key of the text tables.
    int ID = 0;
    bool Locked = false;
    Attribution type = Attribution::None;
    ToolClassification toolClass = ToolClassification::hairstyle;
    engine::Prefab Prefab;  ///< The tool in the first customer who has it, if any does.
    CataloguePicture toolSprite;
};

/// A garment or an accessory of one customer.
struct ClothingInfo {
    std::string ID;  ///< See `ClothingId`.
    bool Locked = false;
    engine::Prefab Prefab;    ///< The tool in the customer's template.
    CataloguePicture sprite;  ///< What the tool's `downSprite` shows.
};

/// One option of one customer's style disc.
struct DiyDiscInfo {
    std::string ID;  ///< See `DiyDiscId`.
    bool Locked = false;
    CataloguePicture sprite;
};

/// What the locked lists need to know of one of a customer's tools.
struct ToolSummary {
    int ToolId = 0;
    engine::Prefab Prefab;
    bool ClothingLocked = false;
    CataloguePicture downSprite;
};

/// A customer's template, as the baker summed it up so that the game needn't build all of them to list their locks.
struct CustomerSummary {
    std::string name;                ///< Of the template's top node.
    std::vector<ToolSummary> tools;  ///< Tray by tray.
};

/// The lock key of a clothing tool, from the name of the customer's node.
inline std::string ClothingId(const std::string& nodeName, int toolId) {
    return nodeName + "-" + std::to_string(toolId);
}

/// The lock key of a disc option that has no `discId` of its own, from the customer's `Name`.
inline std::string DiyDiscId(const std::string& customerName, int toolId, int colorId) {
    return customerName + "-" + std::to_string(toolId) + "-" + std::to_string(colorId);
}

}  // namespace core
