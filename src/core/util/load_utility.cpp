/*
 * Reads XML texts from the asset pack and pictures from disk, and makes folders. Broken XML and an
 * unreadable picture end in an exception, while a missing picture folder only gives null.
 */
#include "core/util/load_utility.h"

#include <stdexcept>

#include "core/util/plain_name.h"
#include "engine/assets/assets.h"
#include "engine/assets/pack.h"
#include "engine/graphics/png.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace core {
namespace {

constexpr const char* kPictureFolder = "CusPNG";

bool HoldsPng(const std::filesystem::path& folder) {
    std::error_code missing;
    // With the error code a missing folder gives an empty range instead of an exception, so the
    // answer is false.
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().extension() == ".png") return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<pugi::xml_document> LoadUtility::GetXMLInStreaming(const std::string& name) {
    const std::string text = Global<Assets>().GetPack()->Read(AssetKind::Text, name);
    auto document = std::make_unique<pugi::xml_document>();
    // load_buffer works on its own copy, so the document may outlive `text`.
    const pugi::xml_parse_result parsed = document->load_buffer(text.data(), text.size());
    if (!parsed) throw std::runtime_error(name + " is not XML: " + parsed.description());
    return document;
}

std::shared_ptr<Sprite> LoadUtility::ReadSprite(const Path& path) {
    if (!HoldsPng(Global<DataFolder>().path / kPictureFolder)) return nullptr;
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) throw std::runtime_error("can't read " + path.string());
    return Sprite::Over(std::make_shared<Texture>(DecodePng(*bytes)));
}

LoadUtility::Path LoadUtility::CreateFolder(const std::string& path, const std::string& FolderName) {
    RequirePlainFileName(FolderName, "the folder");
    // Joined as plain text, so `path` must bring its own separator: "a/" and "b" give "a/b", but
    // "a" and "b" give "ab".
    Path folder = path + FolderName;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace core
