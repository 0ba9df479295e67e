#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/value.h"

namespace editor {

/// Throws the `ContentError` for a mistake at that place.
[[noreturn]] void Fail(const engine::Origin& origin, std::string_view reason);

/// Runs work that knows nothing of where its input was written, and puts the place and the subject before the reason
/// of any `std::runtime_error` that it throws.
void Blame(const engine::Origin& origin, std::string_view subject, const std::function<void()>& work);

/// Gathers the mistakes of one bake, from any thread, so that one run reports them all.
class Problems {
public:
    /// `document` is the scene or template in which it showed, which may be far from where it was written. A mistake
    /// in a template that many extend is kept once.
    void Add(const std::string& message, const std::string& document = {});

    /// Runs the work and keeps what it throws.
    void Collect(const std::function<void()>& work, const std::string& document = {});

    bool Any() const;
    /// One line for each, in an order that doesn't depend on the threads.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::string> documents_;  // By message.
};

}  // namespace editor
