#include "backend/local_server.h"

#include <ctime>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "backend/database.h"
#include "backend/rewards.h"
#include "backend/scripts.h"
#include "backend/sessions.h"
#include "backend/storage.h"

namespace reef::backend {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kJson[] = "application/json";
constexpr char kPlainText[] = "text/plain";
constexpr std::size_t kThreads = 2;
constexpr std::size_t kMaxRequestBytes = 1 << 20;
constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kServerError = 500;

}  // namespace

/// The HTTP side of the server. Requests are read on a few threads and answered one at a time.
class LocalServer::Listener {
public:
    explicit Listener(ServerOptions options);
    ~Listener();

    const std::string& url() const { return root; }
    const std::string& secretKey() const { return sessions.secretKey(); }

private:
    /// Gives the body of the reply to a request for a path.
    using Handler = std::function<std::string(const std::string& path, const Request& request)>;

    void Configure();
    void Route();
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
    std::mutex answering;
    httplib::Server server;
    std::string root;
    std::atomic<bool> ended = false;
    std::thread thread;
};

LocalServer::Listener::Listener(ServerOptions options)
    : clock(options.clock ? options.clock : [] { return std::time(nullptr); }),
      log(options.log),
      database(options.dataFolder, clock()),
      scripts(database, sessions, options),
      rewards(database) {
    Configure();
    Route();
    const int port = server.bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("the local server found no free loopback port");
    root = fmt::format("http://{}:{}/", kLoopback, port);
    thread = std::thread([this] {
        server.listen_after_bind();
        ended = true;
    });
}

LocalServer::Listener::~Listener() {
    // A stop that comes before the thread listens would be lost.
    while (!server.is_running() && !ended) std::this_thread::yield();
    server.stop();
    thread.join();
}

void LocalServer::Listener::Configure() {
    server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kMaxRequestBytes);
    // An idle connection would hold one of the few threads, and hold up the exit.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    // The library's default would let another program share the port.
    server.set_socket_options([](socket_t) {});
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
    try {
        const std::lock_guard lock(answering);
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

const std::string& LocalServer::secretKey() const { return listener->secretKey(); }

}  // namespace reef::backend
