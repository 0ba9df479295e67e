/*
 * Builds, from member pointers, the tables through which content fills fields and calls methods by
 * name. A class's `Describe` receives a `Schema`, which wraps each pointer in a `Field` or a
 * `Method` and hands it to the `Description` without its types. When used, the wrapper casts the
 * object back to the owner unchecked, so the object must really be of that class. `TypeOf` joins a
 * description to a name and a factory, and both the registry and `Node::Add` start from there.
 */
#pragma once

#include <tuple>

#include "engine/scene/fields.h"

namespace engine {
namespace detail {

// The `void*` must have been made from a `Component*` for a component, and from an `Owner*` for
// anything else. The cast goes back through that same type, because a base can lie at another
// address than the whole object.
template <class Owner, class Type>
struct Field final : FieldInfo {
    using Root = std::conditional_t<std::is_base_of_v<Component, Owner>, Component, Owner>;

    explicit Field(Type Owner::*field) : member(field) {}

    void Read(void* object, const Value& value, Reader& reader) const override {
        ReadField(static_cast<Owner*>(static_cast<Root*>(object))->*member, value, reader);
    }

    void Copy(void* object, const void* original, const Remap& remap) const override {
        Type& field = static_cast<Owner*>(static_cast<Root*>(object))->*member;
        // When both are the same object nothing is assigned, and the field's references are only
        // repointed in place.
        if (object != original) field = static_cast<const Owner*>(static_cast<const Root*>(original))->*member;
        RepointField(field, remap);
    }

    Type Owner::*member;
};

/// One parameter takes the argument itself, several take a list.
template <class Owner, class Member, class... Parameters>
struct Method final : MethodInfo {
    explicit Method(Member method) : member(method) {}

    // The values are decayed, so a `const std::string&` parameter is read into a string of its
    // own, which lives in the tuple until the call returns.
    static auto ReadArguments([[maybe_unused]] const Value& argument, [[maybe_unused]] Reader& reader) {
        std::tuple<std::decay_t<Parameters>...> values;
        if constexpr (sizeof...(Parameters) == 1) {
            ReadField(std::get<0>(values), argument, reader);
        } else if constexpr (sizeof...(Parameters) > 1) {
            if (argument.AsList().size() != sizeof...(Parameters)) argument.Fail("wrong number of arguments");
            const Value* next = argument.AsList().data();
            // A comma fold runs from left to right, which keeps `next` in step with the
            // parameters.
            std::apply([&](auto&... value) { (ReadField(value, *next++, reader), ...); }, values);
        }
        return values;
    }

    // All arguments are read before the method is entered, so a bad one fails without a half-done
    // call. The method's result is dropped.
    void Call(Component& component, const Value& argument, Reader& reader) const override {
        std::apply([&](const auto&... value) { (static_cast<Owner&>(component).*member)(value...); },
                   ReadArguments(argument, reader));
    }

    // Goes through the same reading as a call and throws the values away, so both apply the same
    // rules.
    void CheckArgument(const Value& argument, Reader& reader) const override { ReadArguments(argument, reader); }

    Member member;
};

}  // namespace detail

/// What `Describe` fills in. Include this header only in the source file that defines a `Describe`.
template <class T>
class Schema {
public:
    explicit Schema(Description& description) : description_(description) {}

    /// Takes over the fields and methods of a base class.
    template <class Base>
    void Extends() {
        description_.Include(&Base::Describe);
    }

    // `Owner` comes from the member pointer and may be a base of `T`: `&Derived::x` has the type
    // of the class that declares `x`.
    template <class Owner, class Type>
    void Required(std::string_view name, Type Owner::*member) {
        description_.AddField(name, true, std::unique_ptr<FieldInfo>(new detail::Field<Owner, Type>(member)));
    }

    template <class Owner, class Type>
    void Optional(std::string_view name, Type Owner::*member) {
        description_.AddField(name, false, std::unique_ptr<FieldInfo>(new detail::Field<Owner, Type>(member)));
    }

    /// Lets animation events, wiring and delayed calls reach a method by name.
    template <class Owner, class Result, class... Parameters>
    void Method(std::string_view name, Result (Owner::*member)(Parameters...)) {
        AddMethod<Owner, Parameters...>(name, member);
    }

    template <class Owner, class Result, class... Parameters>
    void Method(std::string_view name, Result (Owner::*member)(Parameters...) const) {
        AddMethod<Owner, Parameters...>(name, member);
    }

private:
    template <class Owner, class... Parameters, class Member>
    void AddMethod(std::string_view name, Member member) {
        using Bound = detail::Method<Owner, Member, Parameters...>;
        description_.AddMethod(name, std::unique_ptr<MethodInfo>(new Bound(member)));
    }

    Description& description_;
};

template <class Owner>
void Description::Include(void (*describe)(Schema<Owner>&)) {
    Schema<Owner> schema(*this);
    describe(schema);
}

template <class T>
Description NewDescription() {
    Description description;
    description.Include(&T::Describe);
    return description;
}

template <class T>
const Description& DescriptionOf() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const Description description = NewDescription<T>();
    return description;
}

template <class T>
const ComponentType& TypeOf() {
    // The lambda captures nothing, so it can serve as a plain function pointer that still knows
    // `T`.
    static const ComponentType type{PlainName(typeid(T)), []() -> Component* { return new T; }, NewDescription<T>()};
    return type;
}

template <class... Types>
void Registry::Add() {
    // Storing bare pointers works because `TypeOf` returns statics. A later type with the same
    // name replaces the earlier one.
    for (const ComponentType* type : {&TypeOf<Types>()...}) types_[type->name] = type;
}

template <class T>
T& Node::Add() {
    auto& component = static_cast<T&>(Attach(TypeOf<T>()));
    // The qualified name reaches the base's own `Refresh` even when `T` declares a member called
    // that.
    component.Component::Refresh();
    return component;
}

}  // namespace engine
