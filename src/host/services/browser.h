#pragma once

#include <functional>
#include <string>

namespace host {

/// The system's web browser, unless another is provided. Reach it with `Global<Browser>()`.
struct Browser {
    static void LaunchSystemBrowser(const std::string& url);

    /// Refuses anything but an http or https address, since the system would run whatever handles another scheme.
    void Open(const std::string& url) const;

    std::function<void(const std::string&)> launch = LaunchSystemBrowser;
};

}  // namespace host
