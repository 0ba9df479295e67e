#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Reader;
class Remap;

/// One described field. `object` is the record, or the `Component` part of a component.
struct FieldInfo {
    virtual ~FieldInfo() = default;
    virtual void Read(void* object, const Value& value, Reader& reader) const = 0;
    virtual void Copy(void* object, const void* original, const Remap& remap) const = 0;

    std::string name;
    bool required = false;
};

/// One described method.
struct MethodInfo {
    virtual ~MethodInfo() = default;
    virtual void Call(Component& component, const Value& argument, Reader& reader) const = 0;
    /// Throws a `ContentError` when the argument doesn't fit.
    virtual void CheckArgument(const Value& argument, Reader& reader) const = 0;
};

/// What a type's `Describe` declared.
class Description {
public:
    /// Runs a `Describe`, which may be inherited from a base class.
    template <class Owner>
    void Include(void (*describe)(Schema<Owner>&));

    /// A later declaration of a name replaces the earlier one.
    void AddField(std::string_view name, bool required, std::unique_ptr<FieldInfo> field);
    void AddMethod(std::string_view name, std::unique_ptr<MethodInfo> method);
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Sets the fields from a map, refusing unknown keys and demanding the required ones.
    void Read(void* object, const Value& map, Reader& reader) const;
    void Copy(void* object, const void* original, const Remap& remap) const;

private:
    std::vector<std::unique_ptr<FieldInfo>> fields_;
    std::map<std::string, std::unique_ptr<MethodInfo>, std::less<>> methods_;
};

struct ComponentType {
    /// The class's name without its namespace, as content writes it.
    std::string name;
    Component* (*make)();
    Description description;
    /// Small, and different for each type.
    std::uint32_t number = count++;

    static inline std::uint32_t count = 0;
};

std::string PlainName(const std::type_info& type);

/// The component types that content can name. Reach the world's with `Global<Registry>()`.
class Registry {
public:
    /// Needs "engine/scene/schema.h".
    template <class... Types>
    void Add();
    const ComponentType* Find(std::string_view name) const;
    /// Every type, by name.
    std::vector<const ComponentType*> Types() const;

private:
    std::map<std::string, const ComponentType*, std::less<>> types_;
};

}  // namespace engine
