#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

/// A stored function that is dropped with its owner: `{this, [this] { … }}`. Calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <std::invocable<Args...> Function>
    Callback(Ref<const Object> owner, Function function)
        : owner_(owner), function_(std::make_shared<const std::function<void(Args...)>>(std::move(function))) {}

    explicit operator bool() const { return static_cast<bool>(owner_); }
    bool IsOwnedBy(const Object* owner) const { return owner_.Get() == owner; }

    void operator()(Args... args) const {
        if (!owner_) return;
        // The function may overwrite this very callback.
        const auto running = function_;
        (*running)(args...);
    }

private:
    Ref<const Object> owner_;
    std::shared_ptr<const std::function<void(Args...)>> function_;
};

}  // namespace engine
