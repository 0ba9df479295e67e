#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/tool_records.h"

namespace engine {
class Random;
}

namespace core {

/// The catalogue of tools, and what is locked now. The baker fills it (docs/catalogue.md); an unlock changes only this
/// copy, and so lasts until the game ends.
///
/// A pointer into a list is good until that list next changes.
class ToolConfig {
public:
    static constexpr std::string_view kResource = "Config/ToolConfig";

    /// The catalogue's entry, or null.
    const ToolInfo* GetInfos(int ID) const;

    /// The entry if the tool is locked, else null.
    const ToolInfo* GetToolIsLocked(int toolId) const;
    void UnlockedTool(int toolId);

    /// The entry if the item is locked, else null.
    const ClothingInfo* GetClothingIsLocked(const std::string& clothingId) const;
    void UnlockedClothing(const std::string& clothingId);

    bool GetDiyDiscIsHaveById(const std::string& id) const;
    bool GetDiyDiscIsLocked(const std::string& discId) const;
    /// Whether it was locked.
    bool UnlockedDiyDisc(const std::string& discId);

    // Each of these unlocks one entry at random and returns it, or nothing when none is locked.
    std::optional<ToolInfo> GetRanLocked(engine::Random& random);
    std::optional<ClothingInfo> GetRanLockedClothing(engine::Random& random);
    /// Prefers swatches of the same kind of customer as `name`, told by its first letter, and those of no kind.
    std::optional<DiyDiscInfo> GetRanLockedDiyDisc(const std::string& name, engine::Random& random);

    // Each of these builds one locked list afresh.
    void LoadLockedTool();
    void LoadLockedClothing();
    void LoadLockedDiyDisc();
    /// All three.
    void LoadLockedLists();

    std::vector<ToolInfo> toolInfos;
    std::vector<ToolInfo> lockedTool;
    std::vector<ClothingInfo> lockedClothing;
    std::vector<CustomerSummary> roleItems;
    std::vector<DiyDiscInfo> allDiyDisc;
    std::vector<DiyDiscInfo> lockedDiyDisc;
};

}  // namespace core
