#include "engine/services/url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace reef {
namespace {

std::string TakeText(char* allocated) {
    std::string text = allocated ? allocated : "";
    curl_free(allocated);
    return text;
}

/// An address taken apart. Every part of a malformed one is empty.
class ParsedUrl {
public:
    explicit ParsedUrl(const std::string& url) { Follow(url); }

    void Follow(const std::string& link) {
        isValid = isValid && link.find('\0') == std::string::npos &&
                  curl_url_set(handle.get(), CURLUPART_URL, link.c_str(), 0) == CURLUE_OK;
    }

    std::string Get(CURLUPart part) const {
        char* text = nullptr;
        if (isValid) curl_url_get(handle.get(), part, &text, 0);
        return TakeText(text);
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle{curl_url(), curl_url_cleanup};
    bool isValid = true;
};

}  // namespace

std::string EscapeUrl(std::string_view text) {
    return text.empty() ? "" : TakeText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string ResolveUrl(const std::string& base, const std::string& relative) {
    ParsedUrl url(base);
    url.Follow(relative);
    return url.Get(CURLUPART_URL);
}

bool IsWebUrl(const std::string& url) {
    const std::string scheme = ParsedUrl(url).Get(CURLUPART_SCHEME);
    return scheme == "http" || scheme == "https";
}

bool IsLoopbackUrl(const std::string& url) {
    const std::string host = ParsedUrl(url).Get(CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

}  // namespace reef
