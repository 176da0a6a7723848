#pragma once
// The request credentials of the back-office clients, read from the registered data manager at
// the moment of each request (so that the clients can be made before it, or without it).
#include <memory>

namespace pos::net {
class RequestCredentials;
}

namespace pos {

std::shared_ptr<net::RequestCredentials> dataManagerCredentials();

}  // namespace pos
