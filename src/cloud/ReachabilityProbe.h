#pragma once
// The quick yes/no check the cloud client makes before network work: can a
// TCP connection to the service be opened at all? It sends nothing and asks
// no third party, so it answers the same on a machine that only reaches a
// service on its own loopback address.

#include <chrono>
#include <string>

namespace orvel::cloud {

inline constexpr std::chrono::milliseconds kProbeTimeLimit{2000};

// True when a connection to host:port opens within the limit (the name is
// resolved first); the connection is closed again at once.
bool canConnect(const std::string& host, unsigned port, std::chrono::milliseconds limit = kProbeTimeLimit);

}  // namespace orvel::cloud
