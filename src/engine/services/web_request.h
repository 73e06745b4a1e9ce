#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"

namespace reef {

class Json;

/// The fields of a form, which are sent in the order in which they were added.
struct WebForm {
    std::vector<std::pair<std::string, std::string>> fields;

    void Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    void Add(std::string name, std::int64_t value) { Add(std::move(name), std::to_string(value)); }
    std::string Encode() const;
};

/// Which earlier requests must have ended before one is sent.
enum class RequestOrder {
    Any,
    /// The writes, so that it reads what they have stored. It holds up nothing itself.
    AfterWrites,
    /// The same, and it is a write: no save overtakes another.
    Write,
};

/// What to ask of a web server. `WebClient` sends it.
struct WebRequest {
    std::string url;
    /// With one the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    RequestOrder order = RequestOrder::Any;
    /// The client's own when not given.
    std::optional<float> timeoutSeconds;

    static WebRequest Get(std::string url);
    static WebRequest PostForm(std::string url, const WebForm& form);
    static WebRequest PostJson(std::string url, const Json& json);
};

/// The answer to a request, filled in when it is done. A routine can wait for it.
class WebReply : public AsyncOperation {
public:
    /// 0 when no answer came.
    int status = 0;
    /// The body, also of an answer with an error status.
    std::string text;
    /// Why there is no answer, or that its status is not a success. It never quotes the request.
    std::string error;

    bool isDone() const override { return done; }
    bool succeeded() const { return done && error.empty(); }

private:
    friend class WebTransfer;
    bool done = false;
};

}  // namespace reef
