#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "editor/support/content_folder.h"
#include "engine/base/value.h"

namespace editor {

/// A parsed drawing that knows the line of each element.
class SvgFile {
public:
    /// Throws a `ContentError` if it isn't well-formed.
    SvgFile(const ContentFolder& content, const std::string& file);

    pugi::xml_node Root() const { return document_.document_element(); }
    /// The first element with that id, or an empty handle.
    pugi::xml_node FindId(const std::string& id) const;
    /// The text of all its `style` elements.
    const std::string& Styles() const { return styles_; }

    engine::Origin OriginOf(pugi::xml_node element) const { return OriginAt(element.offset_debug()); }
    /// The numbers of an attribute, if it is there. Throws a `ContentError` unless there are `count` of them.
    std::optional<std::vector<double>> Numbers(pugi::xml_node element, const char* attribute, std::size_t count) const;

private:
    engine::Origin OriginAt(std::ptrdiff_t offset) const;
    void Index(pugi::xml_node element);

    engine::Origin origin_;
    std::string text_;
    pugi::xml_document document_;
    std::map<std::string, pugi::xml_node> ids_;
    std::string styles_;
};

}  // namespace editor
