#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace reef {

/// A request as the peer received it.
struct PeerRequest {
    std::string method;
    std::string target;  // the path and the query, still escaped
    std::string body;
    std::map<std::string, std::string> headers;

    /// The body's form fields, decoded, in the order sent.
    std::vector<std::pair<std::string, std::string>> form() const;
    /// Empty when missing.
    std::string Field(const std::string& name) const;
    std::string Header(const std::string& name) const;
};

/// What the peer answers.
struct PeerReply {
    std::string body;
    int status = 200;
    std::map<std::string, std::string> headers;
    /// Closes the connection halfway through the body.
    bool hangsUp = false;
    /// Stays silent until `HttpPeer::Release`. Switch `WebClient::waitsForLoopback` off, or the frame waits too.
    bool held = false;
};

/// What the server at that root answers to the request: for a peer that stands between it and the game.
PeerReply PassOn(const PeerRequest& request, const std::string& root);

/// A real HTTP server on a loopback port, which records what it is sent and answers as a test tells it to.
class HttpPeer {
public:
    HttpPeer();
    ~HttpPeer();

    /// The peer's root, ending in a slash.
    const std::string& url() const;

    /// Answers every request from now on alike.
    void Answer(PeerReply reply);
    /// Answers every request from now on by a script, which is called for one request at a time on another thread.
    void AnswerWith(std::function<PeerReply(const PeerRequest&)> script);
    /// Sends the replies that are being held.
    void Release();

    std::vector<PeerRequest> requests() const;
    /// The latest request; an empty one when none has come.
    PeerRequest last() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace reef
