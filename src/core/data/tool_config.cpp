/*
 * Looks up, removes and draws entries in the catalogue's lists. A thing is locked while its id
 * stands in a locked list; the flags in the catalogue only choose what the `LoadLocked` methods
 * put there. Unlocking, by id or by chance, removes an entry and leaves the catalogue itself as it
 * was, so building a list again brings back what was unlocked.
 */
#include "core/data/tool_config.h"

#include <algorithm>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/global.h"

namespace core {
namespace {

/// The first letters of the names of women, men and mermaids.
constexpr std::string_view kCustomerInitials = "AJM";

template <class Info, class Id>
const Info* FindFirst(const std::vector<Info>& list, const Id& id) {
    const auto found = std::ranges::find(list, id, &Info::ID);
    return found == list.end() ? nullptr : &*found;
}

template <class Info, class Id>
bool RemoveFirst(std::vector<Info>& list, const Id& id) {
    // Only the first match goes: unlocking 3 in the list 3, 5, 3 leaves 5, 3, and 3 still counts
    // as locked.
    const auto found = std::ranges::find(list, id, &Info::ID);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

template <class Info>
Info TakeAt(std::vector<Info>& list, std::size_t index) {
    // Moved out before the erase, which shifts the later entries down; `index` must be below the
    // size.
    Info taken = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

template <class Info>
std::optional<Info> TakeAny(std::vector<Info>& list, engine::Random& random) {
    if (list.empty()) return std::nullopt;
    return TakeAt(list, random.Index(list.size()));
}

bool Suits(const std::string& discId, char initial) {
    // Searches the whole id, and case counts. For 'M', "M-2-1" suits by its letter and "x-2-1"
    // suits as it has none of A, J and M, but "A-2-1" doesn't.
    return discId.find(initial) != std::string::npos || discId.find_first_of(kCustomerInitials) == std::string::npos;
}

engine::Prefab FirstPrefabOf(const std::vector<CustomerSummary>& customers, int toolId) {
    for (const CustomerSummary& customer : customers) {
        const auto tool = std::ranges::find(customer.tools, toolId, &ToolSummary::ToolId);
        if (tool != customer.tools.end()) return tool->Prefab;
    }
    return {};
}

}  // namespace

std::shared_ptr<engine::Sprite> CataloguePicture::Load() const {
    return name.empty() ? nullptr : engine::Global<engine::Assets>().Load<engine::Sprite>(name);
}

const ToolInfo* ToolConfig::GetInfos(int ID) const {
    return FindFirst(toolInfos, ID);
}

const ToolInfo* ToolConfig::GetToolIsLocked(int toolId) const {
    return FindFirst(lockedTool, toolId);
}

void ToolConfig::UnlockedTool(int toolId) {
    RemoveFirst(lockedTool, toolId);
}

const ClothingInfo* ToolConfig::GetClothingIsLocked(const std::string& clothingId) const {
    return FindFirst(lockedClothing, clothingId);
}

void ToolConfig::UnlockedClothing(const std::string& clothingId) {
    RemoveFirst(lockedClothing, clothingId);
}

bool ToolConfig::GetDiyDiscIsHaveById(const std::string& id) const {
    return FindFirst(allDiyDisc, id) != nullptr;
}

bool ToolConfig::GetDiyDiscIsLocked(const std::string& discId) const {
    return FindFirst(lockedDiyDisc, discId) != nullptr;
}

bool ToolConfig::UnlockedDiyDisc(const std::string& discId) {
    return RemoveFirst(lockedDiyDisc, discId);
}

std::optional<ToolInfo> ToolConfig::GetRanLocked(engine::Random& random) {
    return TakeAny(lockedTool, random);
}

std::optional<ClothingInfo> ToolConfig::GetRanLockedClothing(engine::Random& random) {
    return TakeAny(lockedClothing, random);
}

std::optional<DiyDiscInfo> ToolConfig::GetRanLockedDiyDisc(const std::string& name, engine::Random& random) {
    std::vector<std::size_t> candidates;
    for (std::size_t index = 0; index < lockedDiyDisc.size(); ++index) {
        // Collects positions, not entries. For a name in A and the ids "A-1-1", "J-1-1" and
        // "x-2-1", these are 0 and 2.
        if (!name.empty() && Suits(lockedDiyDisc[index].ID, name.front())) candidates.push_back(index);
    }
    // `TakeAny` draws one of the positions, and the entry there is then taken out of the locked
    // list. Nothing changes that list in between, so the position still fits.
    if (const auto chosen = TakeAny(candidates, random)) return TakeAt(lockedDiyDisc, *chosen);
    // Reached with no name or no suitable swatch: any locked one will do.
    return TakeAny(lockedDiyDisc, random);
}

void ToolConfig::LoadLockedTool() {
    lockedTool.clear();
    for (const ToolInfo& info : toolInfos) {
        if (!info.Locked) continue;
        // `Locked` and `toolClass` keep their defaults in these copies, and the prefab comes from
        // the customers' templates, not from `info.Prefab`.
        lockedTool.push_back({._name = info._name,
                              .ID = info.ID,
                              .type = info.type,
                              .Prefab = FirstPrefabOf(roleItems, info.ID),
                              .toolSprite = info.toolSprite});
    }
}

void ToolConfig::LoadLockedClothing() {
    lockedClothing.clear();
    for (const CustomerSummary& customer : roleItems) {
        for (const ToolSummary& tool : customer.tools) {
            if (!tool.ClothingLocked) continue;
            // The key joins customer and tool, as in "A1-7", so the same tool is locked separately
            // for each customer.
            lockedClothing.push_back({ClothingId(customer.name, tool.ToolId), true, tool.Prefab, tool.downSprite});
        }
    }
}

void ToolConfig::LoadLockedDiyDisc() {
    lockedDiyDisc.clear();
    std::ranges::copy_if(allDiyDisc, std::back_inserter(lockedDiyDisc), &DiyDiscInfo::Locked);
}

void ToolConfig::LoadLockedLists() {
    LoadLockedClothing();
    LoadLockedTool();
    LoadLockedDiyDisc();
}

}  // namespace core
