#pragma once

#include <string>
#include <vector>

#include "engine/base/value.h"
#include "engine/scene/callback.h"

namespace engine {

class Node;
class Reader;
class Remap;

/// The calls that the content attaches to a signal: a list of `{target, call, arg}`.
class Wiring {
public:
    void Read(const Value& value, Reader& reader);
    void Repoint(const Remap& remap);
    /// `raised` goes to the calls that have no `arg` of their own.
    void Run(const Value& raised) const;

private:
    struct Call {
        Ref<Node> target;
        std::string method;
        Value argument;
    };

    std::vector<Call> calls_;
};

/// Runs its wiring, then its listeners in the order in which they were added. A copy has the wiring only.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& old) { return !old; });
        listeners_.push_back(std::move(listener));
    }

    void Remove(const Object* owner) {
        std::erase_if(listeners_, [owner](const auto& listener) { return listener.IsOwnedBy(owner); });
    }

    void operator()(Args... args) const {
        if constexpr (sizeof...(Args) == 1 && std::constructible_from<Value, Args...>) {
            wiring_.Run(Value(args...));
        } else {
            wiring_.Run({});
        }
        // A listener may add or remove listeners.
        for (const auto& listener : std::vector(listeners_)) listener(args...);
    }

    void Read(const Value& value, Reader& reader) { wiring_.Read(value, reader); }
    void Repoint(const Remap& remap) {
        wiring_.Repoint(remap);
        listeners_.clear();
    }

private:
    Wiring wiring_;
    std::vector<Callback<Args...>> listeners_;
};

}  // namespace engine
