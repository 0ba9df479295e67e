/*
 * Passes each log line to the registered receivers, on the thread that logged it and under one
 * mutex. A `LogListener` registers the address of its own receiver and removes it when destroyed.
 * `LogToFile` only makes a receiver, which gets lines once a listener holds it.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex receiversMutex;
std::vector<const LogListener::Receiver*> receivers;

}  // namespace

LogListener::LogListener(Receiver receiver) : receiver_(std::move(receiver)) {
    const std::lock_guard lock(receiversMutex);
    receivers.push_back(&receiver_);
}

LogListener::~LogListener() {
    const std::lock_guard lock(receiversMutex);
    std::erase(receivers, &receiver_);
}

void Log(LogLevel level, std::string_view line) {
    // Held while the receivers run, so a receiver must not log or make or destroy a listener: the
    // mutex can't be locked twice by one thread.
    const std::lock_guard lock(receiversMutex);
    for (const auto* receiver : receivers) (*receiver)(level, line);
}

LogListener::Receiver LogToFile(const std::filesystem::path& file, bool alsoToTerminal) {
    auto logger = std::make_shared<spdlog::logger>("lumora");
    // The `_st` sinks don't lock; they rely on `Log` calling receivers one at a time.
    if (alsoToTerminal) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    try {
        // `true` empties an existing file.
        logger->sinks().push_back(std::make_shared<spdlog::sinks::basic_file_sink_st>(file.string(), true));
    } catch (const spdlog::spdlog_ex& problem) {
        logger->warn(problem.what());
    }
    logger->set_pattern("%H:%M:%S.%e %l: %v");
    logger->flush_on(spdlog::level::info);
    // A full disk must not turn every line into a complaint on the terminal.
    logger->set_error_handler([](const std::string&) {});
    // Copies of the receiver share the logger and keep it alive.
    return [logger](LogLevel level, std::string_view line) {
        // In the order of `LogLevel`, whose number is the index.
        static constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                            spdlog::level::critical};
        logger->log(kLevels.at(static_cast<std::size_t>(level)), line);
    };
}

}  // namespace engine
