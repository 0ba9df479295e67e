/*
 * Delivers pictures from the data folder or the network to one callback. Call Cache first, which
 * sets the folder, the owner and the callback on the one shared object, then DownLoad or
 * LoadTexture on what it returns.
 */
#include "core/util/cache_image.h"

#include <fmt/format.h>

#include "core/util/plain_name.h"
#include "engine/base/files.h"
#include "engine/graphics/png.h"
#include "engine/graphics/texture.h"
#include "engine/storage/data_folder.h"
#include "sdk/backend/http_utils.h"

namespace core {

CacheImage& CacheImage::Cache(Component& component, Delivered callback) {
    CacheImage& instences = Global<CacheImage>();
    instences.path = Global<DataFolder>().path;
    instences.runner_ = component;
    instences.cacheEvent = std::move(callback);
    return instences;
}

// The check is made on the finished name, after the id has gone into the pattern: "12" gives
// "12.png" inside `path`.
std::filesystem::path CacheImage::FileOf(const std::string& id) const {
    const std::string file = fmt::format(fmt::runtime(name), id);
    RequirePlainFileName(file, "the picture");
    return path / file;
}

void CacheImage::DownLoad(const std::string& url, const std::string& id) {
    if (url.empty()) return LocalLoad(id);
    NetworkLoad(url, id);
}

void CacheImage::LoadTexture(const std::string& url, const std::string& id) {
    if (url.empty()) return;
    if (std::filesystem::exists(FileOf(id))) return LocalLoad(id);
    NetworkLoad(url, id);
}

void CacheImage::LocalLoad(const std::string& id) const {
    const std::optional<std::string> bytes = ReadFile(FileOf(id));
    // The callback isn't called in this case; the log is the only sign.
    if (!bytes) return LogError("no kept picture " + FileOf(id).string());
    cacheEvent(std::make_shared<Texture>(DecodePng(*bytes)));
}

void CacheImage::NetworkLoad(const std::string& url, const std::string& id) {
    // Worked out before the request, so the id is checked before anything is fetched.
    const std::filesystem::path file = FileOf(id);
    sdk::HttpUtils::DowndloadImage(url,
                                   {runner_, [this, url, id, file](bool fetched, const auto& texture) {
                                        // A failed fetch falls back on the picture kept earlier
                                        // under this id; without one the callback isn't called.
                                        if (!fetched && std::filesystem::exists(file)) {
                                            LogInfo(fmt::format("Failed to load image: {}, {}", url, "no picture"));
                                            return LocalLoad(id);
                                        }
                                        if (!fetched) return LogError("1111");
                                        ReplaceFile(file, EncodePng(texture->Pixels()));
                                        cacheEvent(texture);
                                    }});
}

}  // namespace core
