/*
 * Keeps the fields and methods declared for a type, and finds component types by name.
 * Declarations fill a `Description` first; after that `Read` sets an object's fields from a
 * content map and `Copy` carries them to another object, both walking the same ordered list.
 */
#include "engine/scene/description.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/value.h"

namespace engine {

void Description::AddField(std::string_view name, bool required, std::unique_ptr<FieldInfo> field) {
    field->name = name;
    field->required = required;
    // Dropping the earlier entry and appending the new one moves a redeclared field to the end of
    // the reading order.
    std::erase_if(fields_, [name](const auto& earlier) { return earlier->name == name; });
    fields_.push_back(std::move(field));
}

void Description::AddMethod(std::string_view name, std::unique_ptr<MethodInfo> method) {
    methods_[std::string(name)] = std::move(method);
}

const MethodInfo* Description::FindMethod(std::string_view name) const {
    const auto found = methods_.find(name);
    return found == methods_.end() ? nullptr : found->second.get();
}

void Description::Read(void* object, const Value& map, Reader& reader) const {
    for (const Value::Entry& entry : map.AsMap()) {
        const auto isIt = [&](const auto& field) { return field->name == entry.key; };
        if (std::none_of(fields_.begin(), fields_.end(), isIt)) entry.value.Fail("unknown field '" + entry.key + "'");
    }
    // In the order of declaration, so that reading a field can rely on those before it.
    for (const auto& field : fields_) {
        const Value* value = map.Find(field->name);
        // An explicit null counts as left out: an optional field keeps the value it had, and a
        // required one fails.
        if (value != nullptr && !value->IsNull()) {
            field->Read(object, *value, reader);
        } else if (field->required) {
            map.Fail("the required field '" + field->name + "' is missing");
        }
    }
}

void Description::Copy(void* object, const void* original, const Remap& remap) const {
    for (const auto& field : fields_) field->Copy(object, original, remap);
}

std::string PlainName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    const std::string name = full ? full.get() : type.name();
    // In "engine::Node" the last colon is at 7, so the name starts at 8. Without a colon `rfind`
    // gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

std::vector<const ComponentType*> Registry::Types() const {
    std::vector<const ComponentType*> types;
    types.reserve(types_.size());
    for (const auto& [name, type] : types_) types.push_back(type);
    return types;
}

const ComponentType* Registry::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second;
}

}  // namespace engine
