#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/web_request.h"

namespace reef {

class WebTransfer;

/// Sends web requests and moves them on once a frame, without ever waiting for the network:
///
///     auto reply = Service<WebClient>().Send(WebRequest::Get(url));
///     co_await reply;
///
/// Certificates are checked, redirects lead to web addresses only, and replies are bounded in size.
class WebClient {
public:
    static constexpr std::size_t kMaxReplyBytes = 4 << 20;

    float timeoutSeconds = 15;
    /// In a deterministic world the next frame begins only when this machine's own servers have answered, one
    /// request after the other. Tests of slow or silent peers switch that off.
    bool waitsForLoopback;

    WebClient();
    /// Gives the requests in flight up to two seconds to end.
    ~WebClient();

    /// The request runs to its end whether or not anybody keeps the reply.
    std::shared_ptr<WebReply> Send(WebRequest request);
    /// Sends the requests to addresses under `root` through a socket file of this machine, and not the network.
    void ReachThroughSocket(const std::string& root, const std::string& socketFile);

private:
    void Poll();
    /// Waits for the network for up to that long, then starts, moves on and ends what can be.
    void Advance(int waitMilliseconds);
    void StartDueTransfers();
    void CollectEndedTransfers();

    /// The library's set of running transfers.
    void* multi;
    std::vector<std::unique_ptr<WebTransfer>> transfers;  // oldest first
    std::map<std::string, std::string> socketFiles;       // by root
};

}  // namespace reef
