#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>

#include "core/util/serialization.h"
#include "engine/base/files.h"
#include "engine/scene/description.h"
#include "engine/storage/data_folder.h"
#include "engine/vocabulary.h"

namespace engine {
struct Sprite;
}

namespace core {

/// Values kept as JSON files: each type in the data folder under its own name, or anywhere under a given path. A
/// type is stored through its `to_json` and `from_json`.
struct LoadUtility {
    using Path = std::filesystem::path;

    /// "<data folder>/<type name>.Json".
    template <class T>
    static Path PathOf() {
        return Global<DataFolder>().path / (PlainName(typeid(T)) + ".Json");
    }

    template <class T>
    static void WriteJson(const T& value) {
        WriteJson(value, PathOf<T>());
    }
    /// The stored value, or a default one when there is no file.
    template <class T>
    static T ReadJson() {
        return ReadJson<T>(PathOf<T>());
    }
    template <class T>
    static void WriteJson(const T& value, const Path& path) {
        ReplaceFile(path, nlohmann::json(value).dump());
    }
    template <class T>
    static T ReadJson(const Path& path) {
        const std::optional<std::string> text = ReadFile(path);
        return text ? nlohmann::json::parse(*text).get<T>() : T{};
    }
    /// Writes the dictionary's record and gives its text.
    template <class T1, class T2>
    static std::string WriteJson(const Serialization<T1, T2>& record, const Path& path) {
        std::string text = nlohmann::json(record).dump();
        ReplaceFile(path, text);
        return text;
    }
    /// The dictionary of a stored record, or nothing when there is no file.
    template <class T1, class T2>
    static std::optional<std::map<T1, T2>> ReadJson(const Path& path) {
        const std::optional<std::string> text = ReadFile(path);
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text).get<Serialization<T1, T2>>().ToDictionary();
    }

    static void DirectorJson(const Path& path) { std::filesystem::remove(path); }
    /// The XML document among the pack's texts under this name, read at once.
    static std::unique_ptr<pugi::xml_document> GetXMLInStreaming(const std::string& name);
    /// The picture at `path`, once the player's picture folder "CusPNG" holds any; nothing before.
    static std::shared_ptr<engine::Sprite> ReadSprite(const Path& path);
    /// `path` + `FolderName`, made if missing. The name must be a plain file name.
    static Path CreateFolder(const std::string& path, const std::string& FolderName);
};

}  // namespace core
