#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace reef::backend {

/// How a local server is set up.
struct ServerOptions {
    /// Holds the database and the password reset codes. When empty, nothing outlives the server.
    std::filesystem::path dataFolder;
    /// The password of the shared account "Guest".
    std::string guestPassword = "guest";
    /// Seconds since 1970; the system's clock when empty. Called on the server's threads.
    std::function<std::int64_t()> clock;
    /// Hears why a request failed on the server's side, such as a full disk or a damaged record. Called on the
    /// server's threads; nothing is reported when empty.
    std::function<void(const std::string&)> log;
    /// Whether it also listens on a free loopback port, for programs that load it from outside. Any user of the
    /// machine can reach a port, and the rewards calls carry no signature, so the game never asks for one.
    bool opensPort = false;
};

/// Stands in for the account and rewards servers for as long as it lives. It listens on a socket file that only
/// this user can open, which is the game's own way in, and, when asked, on a free loopback port that every local
/// program can reach; whatever comes through the port, requests through the socket file are answered first.
class LocalServer {
public:
    /// Takes requests as soon as it returns. Throws std::runtime_error when it cannot open its database, its socket
    /// file or a port it was asked for.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    /// The root of both the account scripts and the rewards interface, ending in a slash. Requests to it through
    /// `socketFile` name the same host. Without a port, it names a host that no look-up finds, so that a request
    /// that went any other way than through the socket file would fail.
    const std::string& url() const;
    /// The loopback port, or 0 for a server that was not asked for one.
    int port() const;
    /// The socket file that leads to the same server as `url`, in a folder that only this user may enter.
    const std::filesystem::path& socketFile() const;
    /// The key that account requests must be signed with; new at every start.
    const std::string& secretKey() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}  // namespace reef::backend
