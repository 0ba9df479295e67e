/*
 * Turns a tree of `Value`s into bytes and back. `Write` and `Read` recurse in step: a value is its
 * origin, its kind, and then its text, its items or its keyed entries. Both sides build the same
 * numbering of source files as they go, which works only while they visit the values in the same
 * order. The numbering starts afresh with each encoded value tree.
 */
#include "engine/assets/value_codec.h"

#include <map>

#include "engine/assets/bytes.h"

namespace engine {
namespace {

// A file is spelt out where it first occurs and goes by its number, counted from 1, afterwards.
using FileNumbers = std::map<std::string, std::size_t>;
using Files = std::vector<std::shared_ptr<const std::string>>;

void WriteOrigin(const Origin& origin, ByteWriter& out, FileNumbers& files) {
    if (!origin.file) return out.Number(0);
    // The new number is worked out before the insertion: with two files known, a third gets 3. A
    // known file keeps its number.
    const auto [known, isNew] = files.try_emplace(*origin.file, files.size() + 1);
    out.Number(known->second);
    if (isNew) out.Text(*origin.file);
    out.Number(static_cast<std::uint64_t>(origin.line));
}

Origin ReadOrigin(ByteReader& in, Files& files) {
    const std::uint64_t number = in.Number();
    // Zero stands for no file, and then no line number follows.
    if (number == 0) return {};
    // With two files known, 3 announces a new one whose name comes next, while 4 is still out of
    // range below and throws.
    if (number == files.size() + 1) files.push_back(std::make_shared<const std::string>(in.Text()));
    if (number > files.size()) throw PackError("the pack is damaged: unknown source file");
    return {files[number - 1], static_cast<int>(in.Number())};
}

void Write(const Value& value, ByteWriter& out, FileNumbers& files) {
    WriteOrigin(value.origin, out, files);
    out.Number(static_cast<std::uint64_t>(value.GetKind()));
    if (value.IsScalar()) {
        out.Text(value.AsText());
    } else if (value.IsList()) {
        out.Number(value.AsList().size());
        for (const Value& item : value.AsList()) Write(item, out, files);
    } else if (value.IsMap()) {
        out.Number(value.AsMap().size());
        for (const auto& entry : value.AsMap()) {
            out.Text(entry.key);
            Write(entry.value, out, files);
        }
    }
}

Value Read(ByteReader& in, Files& files) {
    Origin origin = ReadOrigin(in, files);
    const auto kind = static_cast<Value::Kind>(in.Number());
    Value value;
    if (kind == Value::Kind::Scalar) {
        value = std::string(in.Text());
    } else if (kind == Value::Kind::List) {
        value = Value::List();
        for (auto left = in.Number(); left > 0; --left) value.AsList().push_back(Read(in, files));
    } else if (kind == Value::Kind::Map) {
        value = Value::Map();
        for (auto left = in.Number(); left > 0; --left) {
            std::string key(in.Text());
            value.AsMap().push_back({std::move(key), Read(in, files)});
        }
    }
    // Set last, because the assignments to `value` above could overwrite it.
    value.origin = std::move(origin);
    return value;
}

}  // namespace

std::string EncodeValue(const Value& value) {
    ByteWriter out;
    FileNumbers files;
    Write(value, out, files);
    return std::move(out.bytes);
}

Value DecodeValue(std::string_view bytes) {
    ByteReader in{bytes};
    Files files;
    return Read(in, files);
}

}  // namespace engine
