#pragma once

#include <cstdint>

namespace host {

/// Keeps parts of SDL running for as long as it lives. SDL counts its users, so several may overlap.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flags);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    bool IsRunning() const { return running_; }

private:
    std::uint32_t flags_;
    bool running_;
};

}  // namespace host
