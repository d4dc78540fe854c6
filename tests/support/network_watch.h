#pragma once

#include <cstddef>

/// Every test program watches its own connections: one to anywhere but 127.0.0.1 is refused and counted, so that
/// no test reaches beyond this machine, and a test can see that a run opened none at all.
namespace network_watch {

/// Connections over the network (not those between local programs) tried so far, refused or not.
std::size_t Tried();
/// Those refused for leaving the machine.
std::size_t Refused();

}  // namespace network_watch
