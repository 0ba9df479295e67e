#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "editor/support/cache.h"
#include "editor/support/content_folder.h"
#include "editor/support/problems.h"
#include "engine/assets/pack.h"

namespace editor {

/// What the stages of one bake share: the sources, the cache, the mistakes found and the entries made so far.
class Workshop {
public:
    Workshop(const std::filesystem::path& contentFolder, const std::filesystem::path& cacheFolder)
        : content(contentFolder), cache(cacheFolder) {}

    /// Does the work for every item, on all cores, and keeps what it throws as problems.
    template <class Item, class Work>
    void ForEach(const std::vector<Item>& items, const Work& work) {
        InParallel(items.size(), [&](std::size_t index) { work(items[index]); });
    }

    /// Adds an entry to the pack, from any thread. Throws a `ContentError` if its name is taken.
    void Add(engine::AssetKind kind, const std::string& name, std::string bytes, const engine::Origin& source);

    const ContentFolder content;
    Cache cache;
    Problems problems;
    engine::PackEntries entries;

private:
    void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

    std::mutex mutex_;
    std::map<engine::PackKey, engine::Origin> sources_;
};

}  // namespace editor
