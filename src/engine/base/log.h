#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Fault };

/// Receives every log line, from any thread, for as long as it lives. With no listener a line goes nowhere.
class LogListener {
public:
    using Receiver = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Receiver receiver);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Receiver receiver_;
};

/// A receiver that writes to `file`, and to the terminal if asked. A file that can't be written is left out.
LogListener::Receiver LogToFile(const std::filesystem::path& file, bool alsoToTerminal);

void Log(LogLevel level, std::string_view line);

inline void LogInfo(std::string_view line) {
    Log(LogLevel::Info, line);
}

inline void LogWarning(std::string_view line) {
    Log(LogLevel::Warning, line);
}

inline void LogError(std::string_view line) {
    Log(LogLevel::Error, line);
}

}  // namespace engine
