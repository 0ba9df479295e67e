// A level needs no network: not a connection is tried while one is played.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "autoplay/player.h"

namespace {

/// Connections to other machines (or to this one over IP) that any code of this process has tried.
std::atomic<int> networkConnects = 0;

}  // namespace

// Stands in for the C library's connect, which curl and everything else call through the dynamic linker, counts what
// goes out over IP, and hands the call on.
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    using Connect = int (*)(int, const sockaddr*, socklen_t);
    static const auto real = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
    if (address != nullptr && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) ++networkConnects;
    return real(socket, address, length);
}

namespace autoplay {
namespace {

TEST(Offline, AWholeLevelIsPlayedWithoutOpeningAConnection) {
    const int before = networkConnects;
    Launched game({});
    Player player(game);
    const LevelReport report = player.PlayLevel();
    EXPECT_FALSE(report.tools.empty());
    EXPECT_EQ(networkConnects - before, 0);
}

TEST(Offline, TheCountSeesAConnectionWhenOneIsTried) {
    const int before = networkConnects;
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in loopback{.sin_family = AF_INET, .sin_port = htons(9), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connect(probe, reinterpret_cast<const sockaddr*>(&loopback), sizeof loopback);
    close(probe);
    EXPECT_EQ(networkConnects - before, 1);
}

}  // namespace
}  // namespace autoplay
