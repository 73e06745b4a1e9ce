// Starts a local server of the game on a loopback port, which the game itself never opens, and puts it under the load
// that other programs of the machine could give it there: connections that send a request a byte at a time, or
// clients without the key that send requests as fast as they can. Meanwhile it times the requests through the socket
// file, the game's own way in. It speaks to 127.0.0.1 only, holds a bounded number of connections, and stops by
// itself.

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "backend/local_server.h"
#include "engine/base/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kMaxConnections = 1000;
constexpr int kMaxSeconds = 600;
constexpr auto kProbeInterval = std::chrono::milliseconds(500);
constexpr auto kProbeTimeout = std::chrono::seconds(15);

struct Options {
    std::string mode;
    int port = 0;
    int connections = 200;
    double every = 5;  // seconds between two bytes of a slow connection
    int seconds = 120;
};

/// A socket that is closed with the object.
class Socket {
public:
    explicit Socket(int descriptor = -1) : descriptor(descriptor) {}
    Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(descriptor, other.descriptor);
        return *this;
    }
    ~Socket() {
        if (descriptor >= 0) close(descriptor);
    }

    bool isOpen() const { return descriptor >= 0; }
    int fd() const { return descriptor; }

private:
    int descriptor;
};

/// A connection that may still be on its way when it returns, unless a deadline is given: the server's queue of
/// connections that it has not taken yet may be full, and then the kernel keeps trying for a long while.
Socket ConnectToPort(int port, std::optional<Clock::time_point> deadline = {}) {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool isOnItsWay =
        connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 || errno == EINPROGRESS;
    if (!isOnItsWay) return Socket();
    const int on = 1;
    setsockopt(socket.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (!deadline) return socket;
    pollfd wait{socket.fd(), POLLOUT, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    int error = 0;
    socklen_t size = sizeof error;
    const bool isConnected = poll(&wait, 1, static_cast<int>(std::max<long>(0, left))) == 1 &&
                             getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    return isConnected ? std::move(socket) : Socket();
}

Socket ConnectToFile(const std::string& path) {
    Socket socket(::socket(AF_UNIX, SOCK_STREAM, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return Socket();
    return socket;
}

bool SendAll(const Socket& socket, const std::string& bytes) {
    return send(socket.fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
           static_cast<ssize_t>(bytes.size());
}

/// Whether the peer has closed the connection, without waiting.
bool IsClosed(const Socket& socket) {
    pollfd wait{socket.fd(), POLLIN, 0};
    if (poll(&wait, 1, 0) <= 0) return false;
    char byte = 0;
    return recv(socket.fd(), &byte, 1, MSG_DONTWAIT) <= 0;
}

/// The status of the reply, or 0 when there is none.
int ReadStatus(const Socket& socket, Clock::time_point deadline) {
    std::string reply;
    char buffer[4096];
    while (Clock::now() < deadline) {
        pollfd wait{socket.fd(), POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (poll(&wait, 1, static_cast<int>(std::max<long>(1, left))) <= 0) continue;
        const ssize_t size = recv(socket.fd(), buffer, sizeof buffer, 0);
        if (size <= 0) break;
        reply.append(buffer, static_cast<std::size_t>(size));
    }
    return reply.starts_with("HTTP/1.") && reply.size() >= 12 ? std::atoi(reply.c_str() + 9) : 0;
}

std::string Get(const std::string& path, int port) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nConnection: close\r\n\r\n", path, port);
}

/// Times a request through a socket file now and then while the load runs, as the game would send it.
class Probe {
public:
    Probe(std::string file, int port, Clock::time_point end) {
        thread = std::thread([=, this] {
            while (Clock::now() < end) {
                const auto start = Clock::now();
                const Socket socket = ConnectToFile(file);
                const bool answered = socket.isOpen() && SendAll(socket, Get("/api/v1/getconfig", port)) &&
                                      ReadStatus(socket, start + kProbeTimeout) == 200;
                if (answered) times.push_back(Milliseconds(Clock::now() - start).count());
                failures += answered ? 0 : 1;
                std::this_thread::sleep_until(start + kProbeInterval);
            }
        });
    }

    ~Probe() {
        thread.join();
        std::ranges::sort(times);
        const auto at = [&](double share) {
            return times.empty() ? 0.0
                                 : times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
        };
        std::printf(
            "through the socket file: %zu answered, %d failed; median %.1f ms, 99th percentile %.1f ms, "
            "slowest %.1f ms\n",
            times.size(), failures, at(0.5), at(0.99), times.empty() ? 0.0 : times.back());
    }

private:
    std::thread thread;
    std::vector<double> times;
    int failures = 0;
};

/// Holds the connections open, each sending the next byte of an endless request every so often; one that the
/// server drops is opened anew.
void HoldSlowConnections(const Options& options, Clock::time_point end) {
    const std::string request = fmt::format(
        "POST /server.php HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 1000000\r\n\r\naction=info",
        options.port);
    struct Slow {
        Socket socket;
        std::size_t sent = 0;
    };
    std::vector<Slow> slow(static_cast<std::size_t>(options.connections));
    long opened = 0;
    long dropped = 0;
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.every));
    while (Clock::now() < end) {
        const auto next = Clock::now() + interval;
        for (Slow& connection : slow) {
            if (connection.socket.isOpen() && IsClosed(connection.socket)) {
                connection.socket = Socket();
                ++dropped;
            }
            if (!connection.socket.isOpen()) {
                connection.socket = ConnectToPort(options.port);
                connection.sent = 0;
                opened += connection.socket.isOpen() ? 1 : 0;
            }
            if (!connection.socket.isOpen()) continue;
            // Past the request's start, the endless body goes on with more of the same letter.
            const char byte = connection.sent < request.size() ? request[connection.sent] : 'x';
            if (SendAll(connection.socket, std::string(1, byte))) ++connection.sent;
        }
        std::this_thread::sleep_until(std::min(next, end));
    }
    std::printf("slow connections: %d held at a time, %ld opened, %ld dropped by the server\n", options.connections,
                opened, dropped);
}

/// Clients that have no key send requests one after the other as fast as they are answered.
void Flood(const Options& options, Clock::time_point end) {
    std::atomic<long> answered = 0;
    std::atomic<long> refused = 0;
    std::atomic<long> unanswered = 0;
    std::vector<std::thread> clients;
    for (int i = 0; i < options.connections; ++i) {
        clients.emplace_back([&, i] {
            const std::string body = fmt::format("action=login&Username=nobody{}&Password=x", i);
            const std::string requests[] = {
                Get("/api/v1/getconfig", options.port),
                Get(fmt::format("/api/v1/getuserrewards?userid={}", i), options.port),
                fmt::format("POST /users.php HTTP/1.1\r\nHost: 127.0.0.1:{}\r\nConnection: close\r\n"
                            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
                            options.port, body.size(), body),
            };
            for (std::size_t n = 0; Clock::now() < end; ++n) {
                const auto deadline = std::min(end, Clock::now() + kProbeTimeout);
                const Socket socket = ConnectToPort(options.port, deadline);
                const int status = socket.isOpen() && SendAll(socket, requests[n % std::size(requests)])
                                       ? ReadStatus(socket, deadline)
                                       : 0;
                (status == 200 ? answered : status == 0 ? unanswered : refused) += 1;
            }
        });
    }
    for (std::thread& client : clients) client.join();
    std::printf("clients without the key: %ld answered, %ld refused, %ld unanswered\n", answered.load(), refused.load(),
                unanswered.load());
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Starts a local server of the game on a loopback port and loads it from 127.0.0.1, for a bounded time.");
    app.add_option("mode", options.mode,
                   "slow: connections that send a byte every so often; flood: clients that "
                   "send requests without the key as fast as they can")
        ->required()
        ->check(CLI::IsMember({"slow", "flood"}));
    app.add_option("--connections", options.connections, "slow connections, or clients")
        ->check(CLI::Range(1, kMaxConnections));
    app.add_option("--every", options.every, "seconds between two bytes of a slow connection")
        ->check(CLI::Range(0.01, 60.0));
    app.add_option("--seconds", options.seconds, "how long the load lasts")->check(CLI::Range(1, kMaxSeconds));
    CLI11_PARSE(app, argc, argv);

    const reef::ScratchFolder data;
    const reef::backend::LocalServer server({.dataFolder = data.path(), .opensPort = true});
    options.port = server.port();
    std::printf("the server listens on port %d, and for the game at %s\n", options.port, server.socketFile().c_str());
    std::fflush(stdout);

    const auto end = Clock::now() + std::chrono::seconds(options.seconds);
    const Probe probe(server.socketFile().string(), options.port, end);
    if (options.mode == "slow") {
        HoldSlowConnections(options, end);
    } else {
        Flood(options, end);
    }
    return 0;
}
