#pragma once
// The system's socket address of an IPAddress and port, and back (the sockets' own helpers).

#include <sys/socket.h>

#include "engine/net/IPAddress.h"

namespace engine {

// Fills `out` and gives the length the system calls take.
socklen_t toSocketAddress(const IPAddress& ip, int port, sockaddr_storage& out);
// False for a family other than IPv4 and IPv6.
bool fromSocketAddress(const sockaddr_storage& in, IPAddress& ip, int& port);

}  // namespace engine
