/*
 * Parses the content's YAML files into trees of `Value`, with origins that lead an error message
 * back to a file and line. Each file gets a `Reader` of its own, which calls itself for an
 * `!include`, so a shared piece is parsed afresh wherever it is named. Parsing happens outside the
 * lock; just the finished trees and the names of the pieces are gathered under it. Nothing changes
 * them after the constructor, and the lookups take no lock.
 */
#include "editor/yaml/yaml_files.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <mutex>

#include "editor/support/text.h"

namespace editor {
namespace {

using engine::Origin;
using engine::Value;

constexpr std::string_view kIncludeTag = "!include";
constexpr int kDeepestNesting = 200;

/// Turns one file, and those that it includes, into a `Value`.
class Reader {
public:
    explicit Reader(const ContentFolder& content) : content_(content) {}

    Value Read(const std::string& file, int depth = 0) {
        Origin origin = content_.OriginOf(file);
        try {
            // Every included file passes through here too, so a syntax error is reported against
            // the file that has it, not the one that includes it.
            return Convert(YAML::Load(content_.Read(file)), origin, depth);
        } catch (const YAML::Exception& error) {
            origin.line = error.mark.line + 1;
            Fail(origin, error.msg);
        }
    }

    std::set<std::string> included;

private:
    // yaml-cpp counts lines from 0, people from 1.
    static Origin At(const YAML::Node& node, const Origin& near) { return {near.file, node.Mark().line + 1}; }

    Value Convert(const YAML::Node& node, const Origin& origin, int depth) {
        // Each list, map and include adds to the depth. A file that includes itself would recurse
        // for ever, and is stopped here once it passes 200.
        if (depth > kDeepestNesting) Fail(origin, "this contains itself");
        // Returns before the origin is set below, so an included file keeps its own origin.
        if (node.Tag() == kIncludeTag) return Include(node.Scalar(), origin, depth + 1);
        // The parser itself tags a quoted scalar with a bare '!'.
        if (node.Tag().starts_with('!') && node.Tag() != "!") Fail(origin, fmt::format("unknown tag '{}'", node.Tag()));
        Value value;
        if (node.IsScalar()) value = node.Scalar();
        if (node.IsSequence()) value = ConvertList(node, origin, depth + 1);
        if (node.IsMap()) value = ConvertMap(node, origin, depth + 1);
        value.origin = origin;
        return value;
    }

    Value ConvertList(const YAML::Node& node, const Origin& origin, int depth) {
        std::vector<Value> items;
        for (const YAML::Node& entry : node) {
            Value item = Convert(entry, At(entry, origin), depth);
            // An included list is spliced in: if b holds [2, 3], then [1, !include b] becomes [1,
            // 2, 3].
            if (entry.Tag() == kIncludeTag && item.IsList()) {
                items.insert(items.end(), item.AsList().begin(), item.AsList().end());
            } else {
                items.push_back(std::move(item));
            }
        }
        return Value::List(std::move(items));
    }

    Value ConvertMap(const YAML::Node& node, const Origin& origin, int depth) {
        Value map = Value::Map();
        for (const auto& entry : node) {
            // A value is given the line of its key, even if it starts further down.
            const Origin place = At(entry.first, origin);
            if (!entry.first.IsScalar()) Fail(place, "a key must be plain text");
            const std::string& key = entry.first.Scalar();
            if (map.Find(key) != nullptr) Fail(place, fmt::format("'{}' is written twice", key));
            map.Set(key, Convert(entry.second, place, depth));
        }
        return map;
    }

    Value Include(const std::string& pattern, const Origin& origin, int depth) {
        Value pieces = Value::List();
        pieces.origin = origin;
        for (const std::string& file : content_.Files("", ".yaml")) {
            if (!MatchesWildcard(pattern, WithoutEnding(file))) continue;
            included.insert(WithoutEnding(file));
            pieces.AsList().push_back(Read(file, depth));
        }
        if (pieces.AsList().empty()) Fail(origin, fmt::format("there is no file '{}.yaml' to include", pattern));
        // A final '*' gives a list even for a single match, so the shape doesn't depend on how
        // many files there are.
        return pattern.ends_with('*') ? pieces : pieces.AsList().front();
    }

    const ContentFolder& content_;
};

}  // namespace

YamlFiles::YamlFiles(Workshop& workshop) {
    std::mutex mutex;
    workshop.ForEach(workshop.content.Files("", ".yaml"), [&](const std::string& file) {
        Reader reader(workshop.content);
        Value value = reader.Read(file);
        const std::scoped_lock lock(mutex);
        files_[WithoutEnding(file)] = std::move(value);
        // Reached only when the file was read, so a broken file marks nothing as a piece.
        pieces_.merge(reader.included);
    });
}

const Value* YamlFiles::Find(const std::string& name) const {
    const auto found = files_.find(name);
    return found == files_.end() ? nullptr : &found->second;
}

std::vector<std::string> YamlFiles::Names(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, value] : files_) {
        if (name.starts_with(prefix) && !pieces_.contains(name)) names.push_back(name);
    }
    return names;
}

}  // namespace editor
