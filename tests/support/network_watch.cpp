/*
 * Puts its own `connect` in front of the C library's, so that an IPv4 or IPv6 attempt is counted
 * and then either refused here, before anything is sent, or passed on.
 */
#include "support/network_watch.h"

#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<std::size_t> gTried = 0, gRefused = 0;

// Expects AF_INET or AF_INET6. All of 127.x.x.x passes for IPv4, as the top byte decides; for IPv6
// only ::1 does.
bool Loopback(const sockaddr* address) {
    if (address->sa_family == AF_INET) {
        return (ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr) >> 24) == 127;
    }
    const auto* six = reinterpret_cast<const sockaddr_in6*>(address);
    return IN6_IS_ADDR_LOOPBACK(&six->sin6_addr);
}

}  // namespace

namespace network_watch {

std::size_t Tried() {
    return gTried;
}

std::size_t Refused() {
    return gRefused;
}

}  // namespace network_watch

// Stands in front of the C library's, for this program and every library that it loads.
extern "C" int connect(int socket, const sockaddr* address, socklen_t length) {
    using Connect = int (*)(int, const sockaddr*, socklen_t);
    // RTLD_NEXT skips this definition; calling `connect` by name would recurse.
    static const auto real = reinterpret_cast<Connect>(dlsym(RTLD_NEXT, "connect"));
    if (address && (address->sa_family == AF_INET || address->sa_family == AF_INET6)) {
        ++gTried;
        if (!Loopback(address)) {
            ++gRefused;
            errno = ENETUNREACH;
            return -1;
        }
    }
    return real(socket, address, length);
}
