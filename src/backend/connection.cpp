/*
 * Provides the sockets, waits and turns with which a server takes connections and answers one HTTP
 * request on each. A ListeningSocket accepts a descriptor, a Connection owns it and lends it to
 * the HTTP library as a stream, and Routes::Answer runs the library on that stream. Accepting and
 * the waits of a Connection also poll a shared StopSignal, which must therefore outlive them.
 * PrivateFolder makes the place for a socket file, and AnswerGate lets callers through one at a
 * time.
 */
#include "backend/connection.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace reef::backend {
namespace {

// Connections beyond these wait in the kernel, which refuses new ones once its queue is full.
constexpr int kBacklog = 64;

// The reason is taken from errno as it stands on entry.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(fmt::format("the local server cannot {}: {}", what, std::strerror(errno)));
}

// Non-blocking, so that an accept returns at once when another thread has already taken the
// connection that poll announced.
int NewSocket(int family) {
    const int descriptor = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (descriptor < 0) Fail("open a socket");
    return descriptor;
}

/// The address of a socket file, when its path fits one.
std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path of exactly the array's size is refused too, since it would leave no room for the
    // closing zero byte. The copy below writes none and relies on the zeroed address.
    if (path.size() >= sizeof address.sun_path) return std::nullopt;
    path.copy(address.sun_path, path.size());
    return address;
}

// Closes the descriptor on failure, because no ListeningSocket owns it yet.
void Listen(int descriptor, const sockaddr* address, socklen_t size, const std::string& where) {
    if (::bind(descriptor, address, size) != 0 || ::listen(descriptor, kBacklog) != 0) {
        ::close(descriptor);
        Fail("listen on " + where);
    }
}

}  // namespace

// The counter starts at 0, which is not readable. Nothing here reads it back after a raise, so it
// stays readable for every thread that polls it.
StopSignal::StopSignal() : descriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (descriptor < 0) Fail("make its stop signal");
}

StopSignal::~StopSignal() { ::close(descriptor); }

void StopSignal::Raise() const {
    const std::uint64_t one = 1;
    // The result can be ignored: a counter too full to take one more is readable already.
    [[maybe_unused]] const ssize_t written = ::write(descriptor, &one, sizeof one);
}

ListeningSocket ListeningSocket::OnLoopback() {
    const int descriptor = NewSocket(AF_INET);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 here, which lets the kernel pick a free one; getsockname then tells
    // which.
    Listen(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address, "a loopback port");
    socklen_t size = sizeof address;
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ListeningSocket(descriptor, ntohs(address.sin_port));
}

ListeningSocket ListeningSocket::AtFile(const std::filesystem::path& path) {
    // It takes its name only once it listens: a file of that name that refuses a connection is an abandoned one.
    const std::string text = path.string();
    const std::string unnamed = text + ".new";
    // The check is on the longer, temporary name, so the final path may have at most 103 bytes.
    const std::optional<sockaddr_un> address = AddressOf(unnamed);
    if (!address) throw std::runtime_error(fmt::format("the local server's socket file {} has too long a path", text));
    const int descriptor = NewSocket(AF_UNIX);
    Listen(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof *address, text);
    // The rename keeps the listening socket behind the file, and replaces an older file of that
    // name in one step.
    if (::rename(unnamed.c_str(), text.c_str()) != 0) {
        ::close(descriptor);
        Fail("name its socket file " + text);
    }
    return ListeningSocket(descriptor);
}

// The -1 left behind keeps the moved-from object from closing the descriptor.
ListeningSocket::ListeningSocket(ListeningSocket&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), boundPort(other.boundPort) {}

ListeningSocket::~ListeningSocket() {
    if (descriptor >= 0) ::close(descriptor);
}

int ListeningSocket::Accept(const StopSignal& stop) const {
    pollfd waits[] = {{descriptor, POLLIN, 0}, {stop.fd(), POLLIN, 0}};
    while (true) {
        ::poll(waits, 2, -1);
        // The stop comes first, so a connection that is ready at the same moment is no longer
        // taken.
        if (waits[1].revents != 0) return -1;
        // Another thread may have taken it, or the peer given up already.
        const int connection = ::accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection >= 0) return connection;
    }
}

Connection::Connection(int descriptor, Deadline deadline, const StopSignal& stop)
    : descriptor(descriptor), deadline(deadline), stop(stop) {}

Connection::~Connection() { ::close(descriptor); }

bool Connection::WaitFor(short events) const {
    pollfd waits[] = {{descriptor, events, 0}, {stop.fd(), POLLIN, 0}};
    while (true) {
        // Worked out anew on each round, so an interrupted poll does not extend the deadline.
        // Rounding up turns 0.3 ms into 1 instead of a 0 that would fail early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        const int ready = ::poll(waits, 2, static_cast<int>(left));
        if (ready < 0 && errno != EINTR) return false;
        if (waits[1].revents != 0) return false;
        // This includes a hang-up or an error that was not asked for; the recv or send that
        // follows then reports it.
        if (waits[0].revents != 0) return true;
    }
}

// Bytes left in the block count without a wait, since poll sees only what the kernel still holds.
bool Connection::is_readable() const { return unreadFrom < unreadTo || WaitFor(POLLIN); }

bool Connection::is_writable() const { return WaitFor(POLLOUT); }

ssize_t Connection::read(char* bytes, std::size_t size) {
    if (unreadFrom == unreadTo) {
        if (!WaitFor(POLLIN)) return -1;
        const ssize_t received = ::recv(descriptor, block.data(), block.size(), 0);
        // Both 0, when the peer has closed, and -1 go to the caller, with the block still counted
        // as empty.
        if (received <= 0) return received;
        unreadFrom = 0;
        unreadTo = static_cast<std::size_t>(received);
    }
    // May give less than was asked: of a block of 300 bytes, two reads of 200 get 200 and then
    // 100, and only a third one receives again.
    const std::size_t taken = std::min(size, unreadTo - unreadFrom);
    std::memcpy(bytes, block.data() + unreadFrom, taken);
    unreadFrom += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t Connection::write(const char* bytes, std::size_t size) {
    if (!WaitFor(POLLOUT)) return -1;
    // May send only part of the bytes and returns how many. Without MSG_NOSIGNAL, a peer that has
    // gone could end the process with SIGPIPE.
    return ::send(descriptor, bytes, size, MSG_NOSIGNAL);
}

void Connection::get_remote_ip_and_port(std::string& ip, int& port) const {
    ip.clear();
    port = 0;
}

void Connection::get_local_ip_and_port(std::string& ip, int& port) const {
    ip.clear();
    port = 0;
}

PrivateFolder::PrivateFolder() {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    // Room for the folder's and the socket's names within the 108 bytes of a socket's address.
    constexpr std::size_t kLongestBase = 72;
    // At 72 bytes, a slash, the prefix of 16, the 6 random characters, "/server" and ".new" make
    // 106, which still fits.
    if (base.string().size() > kLongestBase) base = "/tmp";
    RemoveAbandonedFolders(base);
    std::string name = (base / (kPrefix + std::string("XXXXXX"))).string();
    // Replaces the X's in place, so the name is final only after this call; the folder is open to
    // its owner alone.
    if (!mkdtemp(name.data())) Fail("make a folder for its socket");
    path_ = name;
}

// A server that was killed leaves its folder behind, with a socket file that nobody listens at any more.
void PrivateFolder::RemoveAbandonedFolders(const std::filesystem::path& base) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        if (!entry.path().filename().string().starts_with(kPrefix)) continue;
        const std::filesystem::path socketFile = entry.path() / kSocketName;
        struct stat folder {};
        // lstat does not follow links, so a link with the prefix in its name is passed over, as is
        // another user's folder.
        const bool isOwnFolder =
            ::lstat(entry.path().c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid();
        // A folder without its socket file may belong to a server that is still starting, so it
        // stays.
        if (!isOwnFolder || !is_socket(socketFile, error)) continue;
        const std::optional<sockaddr_un> address = AddressOf(socketFile.string());
        if (!address) continue;
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Only a refused connection proves that nobody listens; after success or another error the
        // folder stays.
        const bool isAbandoned =
            ::connect(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 &&
            errno == ECONNREFUSED;
        ::close(descriptor);
        if (isAbandoned) std::filesystem::remove_all(entry.path(), error);
    }
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

AnswerGate::Turn::Turn(AnswerGate& gate, bool first) : gate(gate) {
    std::unique_lock lock(gate.mutex);
    if (first) ++gate.firstWaiting;
    // Having been counted before the wait, a first caller holds back the others even while the
    // gate is busy.
    gate.turn.wait(lock, [&] { return !gate.busy && (first || gate.firstWaiting == 0); });
    if (first) --gate.firstWaiting;
    gate.busy = true;
}

AnswerGate::Turn::~Turn() {
    {
        const std::lock_guard lock(gate.mutex);
        gate.busy = false;
    }
    // Wakes all, because the waiters' conditions differ: a single wake could reach one that must
    // still hold back, while a first one sleeps on.
    gate.turn.notify_all();
}

void Routes::Answer(Connection& connection) {
    bool closed = false;
    // Handles one request without keep-alive. The descriptor is closed by the Connection's
    // destructor, so the closed flag is not needed.
    process_request(connection, /*close_connection=*/true, closed, [](httplib::Request&) {});
}

}  // namespace reef::backend
