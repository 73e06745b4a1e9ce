#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include <httplib.h>

namespace reef::backend {

using Deadline = std::chrono::steady_clock::time_point;

/// Becomes readable, once and for good, when the server ends; every wait of its threads also waits on it.
class StopSignal {
public:
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    void Raise() const;
    int fd() const { return descriptor; }

private:
    int descriptor;
};

/// A socket that takes connections, closed with the object.
class ListeningSocket {
public:
    /// On a free port of 127.0.0.1.
    static ListeningSocket OnLoopback();
    /// At a socket file, whose path must be shorter than 108 bytes; whoever may enter its folder may connect.
    static ListeningSocket AtFile(const std::filesystem::path& path);

    ListeningSocket(ListeningSocket&& other) noexcept;
    ~ListeningSocket();

    /// 0 for a socket file.
    int port() const { return boundPort; }
    /// The next connection, or -1 once the stop is raised.
    int Accept(const StopSignal& stop) const;

private:
    explicit ListeningSocket(int descriptor, int port = 0) : descriptor(descriptor), boundPort(port) {}

    int descriptor;
    int boundPort;
};

/// One accepted connection for one request, which has until its deadline to arrive whole and be answered: a read
/// or write that would end later fails, and so does every one after the stop. It is read a block at a time, though
/// the library asks for the headers a byte at a time. Closed with the object.
class Connection : public httplib::Stream {
public:
    Connection(int descriptor, Deadline deadline, const StopSignal& stop);
    ~Connection() override;

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return descriptor; }

private:
    /// Whether the connection is ready for the events before the deadline and the stop.
    bool WaitFor(short events) const;

    int descriptor;
    Deadline deadline;
    const StopSignal& stop;
    std::array<char, 8192> block;
    /// What of the block is still to be read.
    std::size_t unreadFrom = 0;
    std::size_t unreadTo = 0;
};

/// A new folder that only this user may enter, removed with all in it. It holds the socket file: the system's
/// temporary folder keeps the path short, and is there when the game has no data folder.
class PrivateFolder {
public:
    static constexpr char kSocketName[] = "server";

    /// Removes the folders of servers that ended without removing theirs, first.
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    static constexpr char kPrefix[] = "reefspin-server-";

    static void RemoveAbandonedFolders(const std::filesystem::path& base);

    std::filesystem::path path_;
};

/// Lets one request be answered at a time, and those that come first in line before the others.
class AnswerGate {
public:
    /// Holds the gate for as long as it lives.
    class Turn {
    public:
        Turn(AnswerGate& gate, bool first);
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        AnswerGate& gate;
    };

private:
    std::mutex mutex;
    std::condition_variable turn;
    bool busy = false;
    int firstWaiting = 0;
};

/// The library's parsing and routing, fed with connections that the server accepts and times itself.
class Routes : public httplib::Server {
public:
    void Answer(Connection& connection);
};

}  // namespace reef::backend
