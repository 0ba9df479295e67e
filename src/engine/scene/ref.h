#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// Anything that a `Ref` can point at. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    template <class T>
    friend class Ref;

    // A slot's generation grows when its object dies and is never reset, so no old reference can come alive again.
    static inline std::vector<std::uint32_t> generations;
    static inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot_;
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that reads as empty once its target is gone. Using an empty one throws a `Fault`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target == nullptr) return;
        slot_ = static_cast<const Object*>(target)->slot_;
        generation_ = Object::generations[slot_];
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return target_ != nullptr && Object::generations[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) ThrowEmptyRef();
        return *target;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace engine
