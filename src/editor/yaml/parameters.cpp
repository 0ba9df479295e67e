/*
 * Puts parameter values in place of `${name}` in keys and texts, and unrolls maps that hold a
 * `for`. `Substitute` builds a new value and leaves the given one as it was; it passes each list
 * item and map entry through `Repeat`, which calls back for each round with the parameters of that
 * round, and the callback calls `Substitute` again for what lies inside.
 */
#include "editor/yaml/parameters.h"

#include <fmt/core.h>

#include <vector>

namespace editor {
namespace {

using engine::Value;

constexpr std::string_view kOpening = "${";

const Value& Lookup(std::string_view name, const Value& user, const Parameters& parameters) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) user.Fail(fmt::format("there is no parameter '{}'", name));
    return found->second;
}

std::string Interpolate(std::string_view text, const Value& user, const Parameters& parameters) {
    std::string result;
    // `text` shrinks from the front, and inserted values are not searched again. With `n` as 7,
    // `a${n}b` adds `a`, then `7`, and the rest `b` at the end.
    for (size_t start = text.find(kOpening); start != std::string_view::npos; start = text.find(kOpening)) {
        result += text.substr(0, start);
        text.remove_prefix(start + kOpening.size());
        const size_t end = text.find('}');
        if (end == std::string_view::npos) user.Fail("'${' is never closed; inside [] or {} it needs quotes");
        const std::string_view name = text.substr(0, end);
        const Value& value = Lookup(name, user, parameters);
        if (!value.IsScalar())
            user.Fail(fmt::format("the parameter '{}' must be a single value to stand in a text", name));
        result += value.AsText();
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

Value SubstituteScalar(const Value& scalar, const Parameters& parameters) {
    const std::string_view text = scalar.AsText();
    // A text that is one reference and nothing else becomes the parameter's value itself, which
    // may be a list or a map. In `${a}${b}` the first brace closes too early, so that is put
    // together as a text.
    if (text.starts_with(kOpening) && text.find('}') == text.size() - 1) {
        return Lookup(text.substr(kOpening.size(), text.size() - kOpening.size() - 1), scalar, parameters);
    }
    Value result = Interpolate(text, scalar, parameters);
    result.origin = scalar.origin;
    return result;
}

/// Calls `emit(body, parameters)` once, or for each combination of the values in the map's `for`.
template <class Emit>
void Repeat(const Value& value, const Parameters& parameters, const Emit& emit) {
    const Value* loop = value.IsMap() ? value.Find("for") : nullptr;
    // A `for` that is not a map is an ordinary key.
    if (loop == nullptr || !loop->IsMap()) return emit(value, parameters);

    std::vector<Parameters> rounds = {parameters};
    // `{x: [1, 2], y: [a, b]}` gives the rounds 1a, 1b, 2a, 2b. An empty list leaves no rounds,
    // and the entry vanishes.
    for (const auto& [name, choices] : loop->AsMap()) {
        std::vector<Parameters> longer;
        for (const Parameters& round : rounds) {
            // Substituted for each round, so a later list may use the names before it.
            const Value list = Substitute(choices, round);
            for (const Value& choice : list.AsList()) longer.emplace_back(round)[name] = choice;
        }
        rounds = std::move(longer);
    }
    Value body = value;
    body.Erase("for");
    for (const Parameters& round : rounds) emit(body, round);
}

}  // namespace

Value Substitute(const Value& value, const Parameters& parameters) {
    if (value.IsNull()) return value;
    if (value.IsScalar()) return SubstituteScalar(value, parameters);

    Value result = value.IsList() ? Value::List() : Value::Map();
    result.origin = value.origin;
    if (value.IsList()) {
        for (const Value& item : value.AsList()) {
            Repeat(item, parameters, [&](const Value& body, const Parameters& round) {
                result.AsList().push_back(Substitute(body, round));
            });
        }
        return result;
    }
    for (const Value::Entry& entry : value.AsMap()) {
        Repeat(entry.value, parameters, [&](const Value& body, const Parameters& round) {
            const std::string key = Interpolate(entry.key, body, round);
            // A repeated key must contain a loop's name, as in `Lamp${i}`; otherwise the second
            // round would overwrite the first.
            if (result.Find(key) != nullptr) body.Fail(fmt::format("'{}' comes about twice", key));
            result.Set(key, Substitute(body, round));
        });
    }
    return result;
}

}  // namespace editor
