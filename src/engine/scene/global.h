#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {
namespace detail {

std::size_t NewGlobalSlot();
void* FindGlobal(std::size_t slot);
void SetGlobal(std::size_t slot, std::shared_ptr<void> value);
[[noreturn]] void ThrowMissingGlobal(const std::type_info& type);

template <class T>
std::size_t GlobalSlot() {
    static const std::size_t slot = NewGlobalSlot();
    return slot;
}

}  // namespace detail

/// Hands the running world its one `T`: a device, a store, a clock.
template <class T>
void Provide(std::shared_ptr<T> value) {
    detail::SetGlobal(detail::GlobalSlot<T>(), std::move(value));
}

/// The running world's `T`, or null when it has none yet.
template <class T>
T* FindGlobal() {
    return static_cast<T*>(detail::FindGlobal(detail::GlobalSlot<T>()));
}

/// The running world's one `T`, made on first use unless it was provided. This is the place for process-wide state:
/// it outlives every node and ends with the world, so a second launch in one process starts clean.
template <class T>
T& Global() {
    if (T* present = FindGlobal<T>()) return *present;
    if constexpr (std::default_initializable<T>) {
        Provide(std::make_shared<T>());
        return *FindGlobal<T>();
    } else {
        detail::ThrowMissingGlobal(typeid(T));
    }
}

}  // namespace engine
