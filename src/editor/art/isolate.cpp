#include "editor/art/isolate.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "editor/support/problems.h"
#include "editor/support/text.h"

namespace editor {
namespace {

constexpr double kBlurReach = 3;  // In standard deviations.

/// The ids in each `url(#id)` of a value or a style sheet.
std::vector<std::string> UrlIds(std::string_view text) {
    std::vector<std::string> ids;
    for (size_t start = text.find("url("); start != std::string_view::npos; start = text.find("url(", start + 1)) {
        const std::vector<std::string> words = Split(text.substr(start, text.find(')', start) - start), "('\" ");
        if (words.size() == 2 && words[1].starts_with('#')) ids.push_back(words[1].substr(1));
    }
    return ids;
}

/// Attributes of the `svg` element that say nothing of how its content looks.
bool IsFraming(std::string_view name) {
    return name == "viewBox" || name == "width" || name == "height" || name == "xmlns" || name.starts_with("data-");
}

/// How far one step of a filter can spread what it is given.
double ReachOf(pugi::xml_node step) {
    if (!std::string_view(step.name()).starts_with("fe")) return 0;
    const auto size = [&](const char* name) {
        double largest = 0;
        for (const std::string& word : Split(step.attribute(name).value(), " ,")) {
            largest = std::max(largest, std::abs(ParseNumber(word).value_or(0)));
        }
        return largest;
    };
    return kBlurReach * size("stdDeviation") + std::max(size("dx"), size("dy")) + size("radius") + size("scale");
}

class Isolator {
public:
    Isolator(const Sheet& sheet, const SvgFile& file, pugi::xml_node sprite)
        : sheet_(sheet), top_(document_.append_child("g")), definitions_(top_.append_child("defs")) {
        for (const pugi::xml_attribute attribute : file.Root().attributes()) {
            if (!IsFraming(attribute.name())) top_.append_copy(attribute);
        }
        const std::string styles = file.Styles() + sheet.style;
        top_.append_child("style").text() = styles.c_str();
        Copy(file, sprite, top_);
        // A rule may be meant for another file of the sheet, so what it names needn't be here.
        for (const std::string& id : UrlIds(styles)) Define(file, id);
    }

    Drawing Result() const {
        std::ostringstream markup;
        top_.print(markup, "", pugi::format_raw);
        return {.markup = markup.str(), .filterReach = reach_};
    }

private:
    void Copy(const SvgFile& file, pugi::xml_node element, pugi::xml_node parent) {
        pugi::xml_node copy = parent.append_copy(element);
        if (copy.attribute("data-sprite")) copy.remove_attribute("display");
        copied_.insert(element);
        FollowReferences(file, element);
    }

    bool IsCopied(pugi::xml_node element) const {
        return element && (copied_.contains(element) || IsCopied(element.parent()));
    }

    void FollowReferences(const SvgFile& file, pugi::xml_node element) {
        reach_ = std::max(reach_, ReachOf(element));
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view value = attribute.value();
            std::vector<std::string> ids = UrlIds(value);
            if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
                ids.emplace_back(value.substr(1));
            }
            for (const std::string& id : ids) {
                if (!Define(file, id)) Fail(file.OriginOf(element), fmt::format("nothing has the id '{}'", id));
            }
        }
        for (const pugi::xml_node child : element.children()) FollowReferences(file, child);
    }

    /// Brings in the element with that id, from the file that asks for it or else from another of the sheet.
    bool Define(const SvgFile& asker, const std::string& id) {
        const SvgFile* home = &asker;
        for (const SvgFile& other : sheet_.files) {
            if (!home->FindId(id)) home = &other;
        }
        const pugi::xml_node element = home->FindId(id);
        if (element && !IsCopied(element)) Copy(*home, element, definitions_);
        return !element.empty();
    }

    const Sheet& sheet_;
    pugi::xml_document document_;
    pugi::xml_node top_;
    pugi::xml_node definitions_;
    std::set<pugi::xml_node> copied_;
    double reach_ = 0;
};

}  // namespace

Drawing Isolate(const Sheet& sheet, const SvgFile& file, pugi::xml_node sprite) {
    return Isolator(sheet, file, sprite).Result();
}

}  // namespace editor
