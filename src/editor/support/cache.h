#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace editor {

/// Remembers the results of slow work under a digest of everything that went into them.
///
/// An entry never changes and appears all at once, so any number of threads and bakes may share one folder. The
/// folder can be deleted at any time between bakes.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The result stored for `input`, made first if there is none. `method` names the work and
    /// carries a number, to be raised whenever the same input should give another result.
    std::string Fetch(std::string_view method, std::string_view input, const std::function<std::string()>& make);

    /// How many results had to be made.
    int Misses() const { return misses_; }

private:
    std::filesystem::path folder_;
    std::atomic<int> misses_ = 0;
};

}  // namespace editor
