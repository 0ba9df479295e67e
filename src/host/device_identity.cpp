/*
 * Describes this machine by its name, a version code and an identifier that is kept in the data
 * folder, so that later runs find the same one.
 */
#include "host/device_identity.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <random>

#include "engine/base/files.h"

namespace host {
namespace {

constexpr const char* kIdFile = "device-id";
constexpr std::size_t kIdLength = 32;

std::string NewIdentifier() {
    std::random_device source;
    std::string id;
    while (id.size() < kIdLength) id += fmt::format("{:08x}", source());
    return id.substr(0, kIdLength);
}

bool IsIdentifier(const std::string& text) {
    // The match is exact, so even a line feed at the end makes a stored identifier invalid.
    return text.size() == kIdLength && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string MachineName() {
    std::array<char, 256> name{};
    // The last byte stays zero, so a name that fills the buffer is still terminated.
    if (gethostname(name.data(), name.size() - 1) != 0 || name[0] == '\0') return "Linux";
    return name.data();
}

}  // namespace

sdk::Device DescribeDevice(const std::filesystem::path& dataFolder, int versionCode) {
    sdk::Device device{.name = MachineName(), .versionCode = versionCode};
    const std::filesystem::path file = dataFolder / kIdFile;
    const std::optional<std::string> kept = dataFolder.empty() ? std::nullopt : engine::ReadFile(file);
    // A missing or malformed file leads to a new identifier, and a good one isn't written again.
    // Without a folder nothing is kept, and each call makes a new one.
    device.uniqueIdentifier = kept && IsIdentifier(*kept) ? *kept : NewIdentifier();
    if (!dataFolder.empty() && kept != device.uniqueIdentifier) engine::ReplaceFile(file, device.uniqueIdentifier);
    return device;
}

}  // namespace host
