/*
 * Builds trees of content data and reads them back, with `kind_` saying which of the text, items
 * and entries counts. Scalars are kept as text whatever they were made from, and the number
 * readers parse it anew at each call. A value of the wrong kind or form ends in `Fail`, which puts
 * the origin before the reason and throws. Map access goes through `AsMap`, so it throws on a null
 * value too.
 */
#include "engine/base/value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/errors.h"

namespace engine {
namespace {

// The whole text must be the number: `12` passes, while `12px` stops short of the end, and an
// empty text or one out of range gives an error code.
template <class Number>
bool Parse(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc{} && result.ptr == end;
}

}  // namespace

std::string Origin::Prefix() const {
    return file ? fmt::format("{}:{}: ", *file, line) : std::string{};
}

Value::Value() = default;
Value::Value(std::string text) : kind_(Kind::Scalar), text_(std::move(text)) {}
// Without this overload a string literal would become a bool, since that conversion is built in
// and wins over the one to std::string.
Value::Value(const char* text) : Value(std::string(text)) {}
// Narrowed first so that the shortest text for a float is written: 0.1F widened to a double gives
// `0.1`, not `0.10000000149011612`.
Value::Value(double number) : Value(fmt::format("{}", static_cast<float>(number))) {}
Value::Value(int number) : Value(std::to_string(number)) {}
Value::Value(bool flag) : Value(flag ? "true" : "false") {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(std::vector<Value> items) {
    Value list;
    list.kind_ = Kind::List;
    list.items_ = std::move(items);
    return list;
}

Value Value::Map() {
    Value map;
    map.kind_ = Kind::Map;
    return map;
}

void Value::Fail(std::string_view reason) const {
    throw ContentError(origin.Prefix().append(reason));
}

void Value::Expect(Kind kind, std::string_view what) const {
    if (kind_ != kind) Fail(fmt::format("expected {}", what));
}

const std::string& Value::AsText() const {
    Expect(Kind::Scalar, "a single value");
    return text_;
}

float Value::AsFloat() const {
    Expect(Kind::Scalar, "a number");
    float number = 0;
    // from_chars reads `inf` and `nan` as numbers, so a successful parse is not enough.
    if (!Parse(text_, number) || !std::isfinite(number)) Fail(fmt::format("expected a number, not '{}'", text_));
    return number;
}

int Value::AsInt() const {
    Expect(Kind::Scalar, "a whole number");
    int number = 0;
    if (!Parse(text_, number)) Fail(fmt::format("expected a whole number, not '{}'", text_));
    return number;
}

bool Value::AsBool() const {
    if (!IsScalar() || (text_ != "true" && text_ != "false")) Fail("expected true or false");
    return text_ == "true";
}

const std::vector<Value>& Value::AsList() const {
    Expect(Kind::List, "a list");
    return items_;
}

std::vector<Value>& Value::AsList() {
    Expect(Kind::List, "a list");
    return items_;
}

const std::vector<Value::Entry>& Value::AsMap() const {
    Expect(Kind::Map, "a map");
    return entries_;
}

std::vector<Value::Entry>& Value::AsMap() {
    Expect(Kind::Map, "a map");
    return entries_;
}

const Value* Value::Find(std::string_view key) const {
    for (const Entry& entry : AsMap()) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

Value* Value::Find(std::string_view key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Value::At(std::string_view key) const {
    const Value* value = Find(key);
    if (value == nullptr) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

Value& Value::Set(std::string_view key, Value value) {
    // `Find` has thrown by now unless this is a map. The reference returned may dangle once
    // another key is added or erased.
    if (Value* present = Find(key)) return *present = std::move(value);
    entries_.push_back({std::string(key), std::move(value)});
    return entries_.back().value;
}

void Value::Erase(std::string_view key) {
    std::erase_if(AsMap(), [key](const Entry& entry) { return entry.key == key; });
}

}  // namespace engine
