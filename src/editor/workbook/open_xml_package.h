#pragma once

#include <zip.h>

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace editor {

/// The zip archive of XML files that an Open XML document is. Throws `std::runtime_error` where it is damaged.
class OpenXmlPackage {
public:
    /// A link from one file to another. Programs name the files as they please, so only these lead to them.
    struct Link {
        std::string id;
        std::string type;    ///< The last word of its type: `worksheet`.
        std::string target;  ///< From the top of the archive.
    };

    explicit OpenXmlPackage(const std::filesystem::path& path);

    /// A file, with the namespace prefixes taken off its names: each program chooses its own.
    pugi::xml_document Read(const std::string& file) const;

    /// The links from a file, or from the package itself if the name is empty.
    std::vector<Link> LinksOf(const std::filesystem::path& file) const;

private:
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive_;
};

}  // namespace editor
