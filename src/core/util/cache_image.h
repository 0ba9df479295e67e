#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/vocabulary.h"

namespace engine {
class Texture;
}

namespace core {

/// Pictures fetched once and kept as "<id>.png" in the data folder, so that later loads need no network.
class CacheImage {
public:
    using Delivered = Callback<const std::shared_ptr<engine::Texture>&>;

    /// The one cache of the launch, which gives its pictures to `callback`; `component` owns the work.
    static CacheImage& Cache(Component& component, Delivered callback);

    /// The kept picture when `url` is empty, else the one at `url`, which is then kept. `id` must make a plain file
    /// name.
    void DownLoad(const std::string& url, const std::string& id);
    /// The kept picture if there is one, else the one at `url`; nothing for an empty `url`.
    void LoadTexture(const std::string& url, const std::string& id);

    std::filesystem::path path;
    std::string name = "{0}.png";

private:
    std::filesystem::path FileOf(const std::string& id) const;
    void LocalLoad(const std::string& id) const;
    void NetworkLoad(const std::string& url, const std::string& id);

    Ref<Component> runner_;
    Delivered cacheEvent;
};

}  // namespace core
