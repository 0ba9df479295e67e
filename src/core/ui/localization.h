#pragma once

#include <string>

#include "engine/vocabulary.h"

namespace core {

/// The texts of the current language, looked up by key. A key that the table lacks stands for itself.
class XLocalization {
public:
    static const std::string& language();
    /// Loads that language's table and refreshes every registered node.
    static void SetLanguage(std::string language);
    /// Loads the current language's table unless it is loaded.
    static void Load();

    static std::string Get(const std::string& key);
    /// Also registers the node, whose `XLocalize` is then refreshed when the language changes.
    static std::string Get(Node& node, const std::string& key);
    static void Set(const std::string& key, std::string value);
};

/// Keeps the text, the picture or the texture on its node in the current language.
class XLocalize final : public Component {
public:
    static void Describe(Schema<XLocalize>& schema);

    void LoadKey();

    std::string Key;

private:
    void OnCreate() override { LoadKey(); }
};

}  // namespace core
