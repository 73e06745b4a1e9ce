#include "backend/local_server.h"

#include <ctime>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

#include "backend/connection.h"
#include "backend/database.h"
#include "backend/rewards.h"
#include "backend/scripts.h"
#include "backend/sessions.h"
#include "backend/storage.h"

namespace reef::backend {
namespace {

namespace fs = std::filesystem;

constexpr char kLoopback[] = "127.0.0.1";
/// The host that a server without a port answers for. The name is reserved never to be found by a look-up.
constexpr char kPortlessHost[] = "reefspin.invalid";
constexpr char kJson[] = "application/json";
constexpr char kPlainText[] = "text/plain";
// The game's requests come one after the other, and a program of this user could stop the game anyway.
constexpr int kSocketFileThreads = 1;
constexpr int kPortThreads = 2;
// From the connection's acceptance to the last byte of the reply. The game's requests take milliseconds; a peer
// that is slower holds a thread for no longer than this.
constexpr auto kRequestDeadline = std::chrono::seconds(2);
constexpr std::size_t kMaxRequestBytes = 1 << 20;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;

/// Whether this thread serves the socket file.
thread_local bool servesSocketFile = false;

}  // namespace

/// The HTTP side of the server. Requests are read on a few threads and answered one at a time.
///
/// Nobody but the player can open the socket file, so no other user of the machine can make the game wait, nor reach
/// the accounts or the rewards at all when there is no port. A port's peers get their own threads, each connection has
/// a short deadline for the whole request, the kernel bounds the connections that wait, and the gate lets the socket
/// file's requests go before theirs.
class LocalServer::Listener {
public:
    explicit Listener(ServerOptions options);
    ~Listener();

    const std::string& url() const { return root; }
    int portNumber() const { return port ? port->port() : 0; }
    const fs::path& socketFile() const { return socketPath; }
    const std::string& secretKey() const { return sessions.secretKey(); }

private:
    /// Gives the body of the reply to a request for a path.
    using Handler = std::function<std::string(const std::string& path, const Request& request)>;

    void Configure();
    void Route();
    void Serve(const ListeningSocket& socket, bool isSocketFile);
    /// Whether a request comes from this machine's own clients, and not through a web page.
    bool IsFromAClient(const httplib::Request& http) const;
    void Get(const char* pattern, const char* contentType, Handler handler);
    void Post(const char* pattern, const char* contentType, Handler handler);
    void Respond(const std::string& path, const std::function<std::string()>& answer, const char* contentType,
                 httplib::Response& response);

    std::function<std::int64_t()> clock;
    std::function<void(const std::string&)> log;
    Database database;
    Sessions sessions;
    Scripts scripts;
    Rewards rewards;
    AnswerGate gate;
    Routes server;
    std::optional<ListeningSocket> port;
    std::string host;
    std::string root;
    PrivateFolder socketFolder;
    fs::path socketPath;
    ListeningSocket socket;
    StopSignal stop;
    std::vector<std::thread> threads;
};

LocalServer::Listener::Listener(ServerOptions options)
    : clock(options.clock ? options.clock : [] { return std::time(nullptr); }),
      log(options.log),
      database(options.dataFolder, clock()),
      scripts(database, sessions, options),
      rewards(database),
      port(options.opensPort ? std::optional(ListeningSocket::OnLoopback()) : std::nullopt),
      host(port ? fmt::format("{}:{}", kLoopback, port->port()) : kPortlessHost),
      root(fmt::format("http://{}/", host)),
      socketPath(socketFolder.path() / PrivateFolder::kSocketName),
      socket(ListeningSocket::AtFile(socketPath)) {
    Configure();
    Route();
    for (int i = 0; i < kSocketFileThreads; ++i) threads.emplace_back([this] { Serve(socket, true); });
    for (int i = 0; port && i < kPortThreads; ++i) threads.emplace_back([this] { Serve(*port, false); });
}

LocalServer::Listener::~Listener() {
    stop.Raise();
    for (std::thread& thread : threads) thread.join();
}

void LocalServer::Listener::Configure() {
    server.set_payload_max_length(kMaxRequestBytes);
    server.set_pre_routing_handler([this](const httplib::Request& http, httplib::Response& response) {
        if (IsFromAClient(http)) return httplib::Server::HandlerResponse::Unhandled;
        response.status = kForbidden;
        response.set_content("The local server answers only the game's own requests", kPlainText);
        return httplib::Server::HandlerResponse::Handled;
    });
}

// A web page's requests carry its origin, or, once its name has been made to lead here, that name as the host.
bool LocalServer::Listener::IsFromAClient(const httplib::Request& http) const {
    return http.get_header_value_count("Host") == 1 && http.get_header_value("Host") == host &&
           !http.has_header("Origin");
}

void LocalServer::Listener::Serve(const ListeningSocket& listening, bool isSocketFile) {
    servesSocketFile = isSocketFile;
    for (int accepted; (accepted = listening.Accept(stop)) >= 0;) {
        Connection connection(accepted, std::chrono::steady_clock::now() + kRequestDeadline, stop);
        server.Answer(connection);
    }
}

void LocalServer::Listener::Route() {
    Post(R"(/[a-z_/]{1,64}\.php)", kJson,
         [this](const auto& path, const auto& request) { return scripts.Answer(path.substr(1), request); });
    Get("/api/v1/getconfig", kJson, [this](const auto&, const auto&) { return rewards.Config(); });
    Get("/api/v1/getcurrentleaderboardid", kPlainText,
        [](const auto&, const auto&) { return std::to_string(kRewardsBoard); });
    Get("/api/v1/getuserrewards", kPlainText,
        [this](const auto&, const auto& request) { return rewards.Points(request); });
    Post("/api/v1/newtimestep", kPlainText,
         [this](const auto&, const auto& request) { return rewards.NewTimestep(request); });
}

void LocalServer::Listener::Get(const char* pattern, const char* contentType, Handler handler) {
    server.Get(pattern, [=, this](const httplib::Request& http, httplib::Response& response) {
        Respond(
            http.path,
            [&] {
                return handler(http.path, {http.params, clock()});
            },
            contentType, response);
    });
}

void LocalServer::Listener::Post(const char* pattern, const char* contentType, Handler handler) {
    // The body is read here because the library refuses forms above 8 KiB, which a saved game can exceed.
    server.Post(pattern, [=, this](const httplib::Request& http, httplib::Response& response,
                                   const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&](const char* bytes, std::size_t size) {
            return body.append(bytes, size).size() <= kMaxRequestBytes;
        };
        if (http.is_multipart_form_data() || !read(append)) {
            response.status = http.is_multipart_form_data() ? kBadRequest : kTooLarge;
            return;
        }
        Request request{.time = clock()};
        httplib::detail::parse_query_text(body, request.fields);
        Respond(
            http.path, [&] { return handler(http.path, request); }, contentType, response);
    });
}

void LocalServer::Listener::Respond(const std::string& path, const std::function<std::string()>& answer,
                                    const char* contentType, httplib::Response& response) {
    const AnswerGate::Turn turn(gate, servesSocketFile);
    try {
        response.set_content(answer(), contentType);
    } catch (const Refusal& refusal) {
        response.status = kBadRequest;
        response.set_content(refusal.what(), kPlainText);
    } catch (const std::exception& error) {
        if (log) log(fmt::format("{} failed: {}", path, error.what()));
        const std::string trouble = StorageTrouble(error);
        response.status = kServerError;
        response.set_content(trouble.empty() ? error.what() : trouble, kPlainText);
    }
}

LocalServer::LocalServer(ServerOptions options) : listener(std::make_unique<Listener>(std::move(options))) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::url() const { return listener->url(); }

int LocalServer::port() const { return listener->portNumber(); }

const std::filesystem::path& LocalServer::socketFile() const { return listener->socketFile(); }

const std::string& LocalServer::secretKey() const { return listener->secretKey(); }

}  // namespace reef::backend
