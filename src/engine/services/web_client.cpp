#include "engine/services/web_client.h"

#include <algorithm>
#include <chrono>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/scene/world.h"
#include "engine/services/url.h"

namespace reef {
namespace {

constexpr auto kLongestDrain = std::chrono::seconds(2);
constexpr int kWaitMilliseconds = 50;
constexpr long kMaxRedirects = 5;
constexpr char kWebProtocols[] = "http,https";

}  // namespace

/// One request on its way.
class WebTransfer {
public:
    const WebRequest request;
    /// Empty for one that goes through the network.
    const std::string socketFile;
    const bool isLoopback = !socketFile.empty() || IsLoopbackUrl(request.url);
    const std::shared_ptr<WebReply> reply = std::make_shared<WebReply>();
    /// Null until it has started.
    CURL* easy = nullptr;

    WebTransfer(WebRequest request, std::string socketFile, CURLM* multi)
        : request(std::move(request)), socketFile(std::move(socketFile)), multi(multi) {}

    ~WebTransfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void Start() {
        easy = curl_easy_init();
        SetLimits();
        SetContent();
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &received);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HearHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &isInHeaders);
        curl_multi_add_handle(multi, easy);
    }

    void End(CURLcode result) {
        reply->done = true;
        if (result != CURLE_OK) {
            reply->error = Describe(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        reply->status = static_cast<int>(status);
        reply->text = std::move(received);
        if (status / 100 != 2) reply->error = fmt::format("HTTP error {}", status);
    }

private:
    std::string Describe(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR) return "The reply is too large";
        // The library calls a header line beyond its limit a lack of memory.
        if (result == CURLE_OUT_OF_MEMORY && isInHeaders) return "The reply's headers are too large";
        return curl_easy_strerror(result);
    }

    /// Hears each whole line of the headers, from the status line to the blank one that ends them.
    static std::size_t HearHeader(const char*, std::size_t, std::size_t size, bool* isInHeaders) {
        *isInHeaders = size > 2;
        return size;
    }

    static std::size_t Receive(const char* bytes, std::size_t, std::size_t size, std::string* received) {
        if (received->size() + size > WebClient::kMaxReplyBytes) return 0;
        received->append(bytes, size);
        return size;
    }

    void SetLimits() {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(*request.timeoutSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https") ? "https" : kWebProtocols);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name look-up.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        if (isLoopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        if (!socketFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_UNIX_SOCKET_PATH, socketFile.c_str());
            // Wherever a redirect led, it would lead back into the same socket.
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        }
    }

    void SetContent() {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        if (request.body) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
        }
        for (const auto& [name, value] : request.headers) {
            std::string line = fmt::format("{}: {}", name, value);
            // A line break in a value would begin a header of the value's own choosing.
            std::erase_if(line, [](char letter) { return letter == '\r' || letter == '\n'; });
            headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    CURLM* const multi;
    curl_slist* headers = nullptr;
    std::string received;
    bool isInHeaders = false;
};

WebClient::WebClient() : waitsForLoopback(World::Current().options().deterministic) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    OnPhase(Phase::Requests, [this] { Poll(); });
}

WebClient::~WebClient() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestDrain;
    while (!transfers.empty() && std::chrono::steady_clock::now() < deadline) Advance(kWaitMilliseconds);
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

std::shared_ptr<WebReply> WebClient::Send(WebRequest request) {
    if (!request.timeoutSeconds) request.timeoutSeconds = timeoutSeconds;
    std::string socketFile;
    for (const auto& [root, file] : socketFiles) {
        if (request.url.starts_with(root)) socketFile = file;
    }
    return transfers.emplace_back(std::make_unique<WebTransfer>(std::move(request), std::move(socketFile), multi))
        ->reply;
}

void WebClient::ReachThroughSocket(const std::string& root, const std::string& socketFile) {
    socketFiles[root] = socketFile;
}

void WebClient::Poll() {
    if (transfers.empty()) return;
    Advance(0);
    while (waitsForLoopback && std::ranges::any_of(transfers, &WebTransfer::isLoopback)) Advance(kWaitMilliseconds);
}

void WebClient::Advance(int waitMilliseconds) {
    StartDueTransfers();
    if (waitMilliseconds > 0) curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
    int running = 0;
    curl_multi_perform(multi, &running);
    CollectEndedTransfers();
}

void WebClient::StartDueTransfers() {
    bool isWriting = false;
    for (const auto& transfer : transfers) {
        // A run that must repeat exactly sends its local requests one by one.
        const RequestOrder order =
            waitsForLoopback && transfer->isLoopback ? RequestOrder::Write : transfer->request.order;
        if (!transfer->easy && (order == RequestOrder::Any || !isWriting)) transfer->Start();
        isWriting |= order == RequestOrder::Write;
    }
}

void WebClient::CollectEndedTransfers() {
    int messagesLeft = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &messagesLeft)) {
        const auto ended = std::ranges::find(transfers, message->easy_handle, &WebTransfer::easy);
        (*ended)->End(message->data.result);
        transfers.erase(ended);
    }
}

}  // namespace reef
