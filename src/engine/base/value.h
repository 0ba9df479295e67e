#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where a piece of content was written.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// "file:line: ", or nothing when unknown.
    std::string Prefix() const;
};

/// A tree of content data that remembers where it was written.
///
/// As in YAML, a scalar is text until a reader asks for a type. Every `As…` throws a `ContentError` naming the file
/// and line when the value is something else.
class Value {
public:
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };
    struct Entry;

    Value();
    Value(std::string text);
    Value(const char* text);
    Value(double number);
    Value(int number);
    Value(bool flag);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value List(std::vector<Value> items = {});
    static Value Map();

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    const std::string& AsText() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    const std::vector<Value>& AsList() const;
    std::vector<Value>& AsList();
    /// The entries in the order in which they were written.
    const std::vector<Entry>& AsMap() const;
    std::vector<Entry>& AsMap();

    /// The map's value for `key`, or null.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// The map's value for `key`, which must be there.
    const Value& At(std::string_view key) const;
    /// Replaces the map's value for `key`, or adds it at the end.
    Value& Set(std::string_view key, Value value);
    void Erase(std::string_view key);

    [[noreturn]] void Fail(std::string_view reason) const;

    Origin origin;

private:
    void Expect(Kind kind, std::string_view what) const;

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<Value> items_;
    std::vector<Entry> entries_;
};

struct Value::Entry {
    std::string key;
    Value value;
};

}  // namespace engine
