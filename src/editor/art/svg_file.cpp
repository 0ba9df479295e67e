/*
 * Parses one drawing and serves its elements by id, its styles and its numeric attributes. The
 * constructor loads the text, then Index walks the tree once to fill the id map and the joined
 * styles that later lookups read. Mistakes go to Fail with a line that OriginAt counts in the kept
 * text.
 */
#include "editor/art/svg_file.h"

#include <fmt/core.h>

#include <algorithm>

#include "editor/support/problems.h"
#include "editor/support/text.h"

namespace editor {

SvgFile::SvgFile(const ContentFolder& content, const std::string& file)
    : origin_(content.OriginOf(file)), text_(content.Read(file)) {
    const pugi::xml_parse_result parsed = document_.load_buffer(text_.data(), text_.size());
    if (!parsed) Fail(OriginAt(parsed.offset), parsed.description());
    if (std::string_view(Root().name()) != "svg") Fail(OriginOf(Root()), "expected an <svg> element");
    Index(Root());
}

void SvgFile::Index(pugi::xml_node element) {
    // try_emplace keeps the first element in document order when an id is repeated.
    if (const pugi::xml_attribute id = element.attribute("id")) ids_.try_emplace(id.value(), element);
    const bool isBakeable = element.parent() == Root() && element.attribute("id");
    if (!isBakeable && (element.attribute("data-sprite") || element.attribute("data-point"))) {
        Fail(OriginOf(element), "a sprite or a point needs an id and must stand directly in the <svg>");
    }
    for (const pugi::xml_node child : element.children()) {
        if (std::string_view(element.name()) == "style") styles_ += child.value();
        Index(child);
    }
}

pugi::xml_node SvgFile::FindId(const std::string& id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? pugi::xml_node() : found->second;
}

engine::Origin SvgFile::OriginAt(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return {origin_.file, 1 + static_cast<int>(std::count(text_.begin(), end, '\n'))};
}

std::optional<std::vector<double>> SvgFile::Numbers(pugi::xml_node element, const char* attribute,
                                                    std::size_t count) const {
    if (!element.attribute(attribute)) return std::nullopt;
    const std::vector<std::string> words = Split(element.attribute(attribute).value(), " ,");
    std::vector<double> numbers;
    for (const std::string& word : words) {
        if (const auto number = ParseNumber(word)) numbers.push_back(*number);
    }
    // Words that aren't numbers were dropped above, so "1 x 3" with a count of 3 gives three words
    // but two numbers and fails.
    if (words.size() != count || numbers.size() != count) {
        Fail(OriginOf(element), fmt::format("'{}' needs {} number{}", attribute, count, count == 1 ? "" : "s"));
    }
    return numbers;
}

}  // namespace editor
