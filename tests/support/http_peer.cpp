/*
 * Runs an httplib server on a thread of its own for as long as the HttpPeer lives. The GET and
 * POST handlers pass each request to State::Serve, where Record stores it and asks the script for
 * a reply, which Serve then writes out whole or cut short. One mutex guards the requests, the
 * script and the release count between the server's threads and the test's. PassOn works the other
 * way, as a client that sends a recorded request to another server.
 */
#include "support/http_peer.h"

#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>

namespace reef {

std::vector<std::pair<std::string, std::string>> PeerRequest::form() const {
    std::vector<std::pair<std::string, std::string>> fields;
    std::istringstream text(body);
    // Decoded pair by pair, because httplib::Params sorts its fields by name and would lose the
    // order sent.
    for (std::string pair; std::getline(text, pair, '&');) {
        httplib::Params decoded;
        httplib::detail::parse_query_text(pair, decoded);
        fields.insert(fields.end(), decoded.begin(), decoded.end());
    }
    return fields;
}

std::string PeerRequest::Field(const std::string& name) const {
    // The first field wins when a name is sent twice.
    for (const auto& [key, value] : form()) {
        if (key == name) return value;
    }
    return "";
}

std::string PeerRequest::Header(const std::string& name) const {
    return headers.contains(name) ? headers.at(name) : "";
}

PeerReply PassOn(const PeerRequest& request, const std::string& root) {
    httplib::Client client(root.substr(0, root.rfind('/')));
    // The target is still escaped as it was received; escaping it again could turn "%20" into
    // "%2520".
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    const httplib::Result result = request.method == "GET"
                                       ? client.Get(request.target)
                                       : client.Post(request.target, request.body, request.Header("Content-Type"));
    // A server that gives no answer becomes a 502. The answer's headers are not passed on.
    return result ? PeerReply{result->body, result->status} : PeerReply{.status = 502};
}

struct HttpPeer::State {
    void Serve(const httplib::Request& http, std::string body, httplib::Response& response);
    PeerReply Record(PeerRequest request);

    httplib::Server server;
    std::string url;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable released;
    // A count and not a flag, so that a release frees the replies already waiting, while one held
    // later waits for the next release.
    int releases = 0;
    bool closing = false;
    std::function<PeerReply(const PeerRequest&)> script = [](const PeerRequest&) { return PeerReply(); };
    std::vector<PeerRequest> requests;
};

PeerReply HttpPeer::State::Record(PeerRequest request) {
    std::unique_lock lock(mutex);
    requests.push_back(std::move(request));
    // The script runs under the mutex, so it must not call the peer's own methods that lock it,
    // such as `last` or `Answer`: that would deadlock.
    const PeerReply reply = script(requests.back());
    // Waiting gives the mutex up, so other requests are still served and the test can call
    // Release.
    if (reply.held) released.wait(lock, [this, before = releases] { return releases != before || closing; });
    return reply;
}

void HttpPeer::State::Serve(const httplib::Request& http, std::string body, httplib::Response& response) {
    const PeerReply reply =
        Record({http.method, http.target, std::move(body), {http.headers.begin(), http.headers.end()}});
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (!reply.hangsUp) return response.set_content(reply.body, "text/plain");

    // Announces one byte more than the body has, so that even an empty body ends too early. For
    // "abcdef" the client is told 7 bytes and gets 3, then the false makes httplib drop the
    // connection.
    response.set_content_provider(reply.body.size() + 1, "text/plain",
                                  [text = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(text.data(), text.size() / 2);
                                      return false;
                                  });
}

HttpPeer::HttpPeer() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    server.set_tcp_nodelay(true);
    // One request per connection, so no idle connection keeps a server thread busy.
    server.set_keep_alive_max_count(1);
    server.set_keep_alive_timeout(1);
    // By default tests that run side by side could be given the same port.
    server.set_socket_options([](socket_t) {});
    server.Get(".*",
               [this](const httplib::Request& http, httplib::Response& response) { state->Serve(http, "", response); });
    server.Post(".*",
                [this](const httplib::Request& http, httplib::Response& response, const httplib::ContentReader& read) {
                    // With a content reader httplib leaves the request's own body empty, so the
                    // pieces are gathered here.
                    std::string body;
                    read([&](const char* bytes, std::size_t size) {
                        body.append(bytes, size);
                        return true;
                    });
                    state->Serve(http, std::move(body), response);
                });

    // Bound before the thread starts, so that the port the system chose is known and can go into
    // the address.
    state->url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/";
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

// Held replies have to be let go before the join, since the server's thread ends only after its
// handlers have returned. Setting `closing` under the mutex keeps a reply from missing the wake-up
// between its check and its wait.
HttpPeer::~HttpPeer() {
    {
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    state->released.notify_all();
    state->server.stop();
    state->thread.join();
}

const std::string& HttpPeer::url() const { return state->url; }

void HttpPeer::Answer(PeerReply reply) {
    AnswerWith([reply = std::move(reply)](const PeerRequest&) { return reply; });
}

void HttpPeer::AnswerWith(std::function<PeerReply(const PeerRequest&)> script) {
    const std::lock_guard lock(state->mutex);
    state->script = std::move(script);
}

void HttpPeer::Release() {
    const std::lock_guard lock(state->mutex);
    ++state->releases;
    state->released.notify_all();
}

// Gives a copy, which the test can read while further requests arrive.
std::vector<PeerRequest> HttpPeer::requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

PeerRequest HttpPeer::last() const {
    const std::lock_guard lock(state->mutex);
    return state->requests.empty() ? PeerRequest() : state->requests.back();
}

}  // namespace reef
