/*
 * Builds each request as a value that owns its text: a form or JSON is encoded when the request is
 * made, so later changes to it have no effect.
 */
#include "engine/services/web_request.h"

#include "engine/services/json.h"
#include "engine/services/url.h"

namespace reef {

std::string WebForm::Encode() const {
    std::string text;
    for (const auto& [name, value] : fields) {
        // Each field adds at least '=', so the text is empty only before the first: a=1 and b=2
        // give "a=1&b=2".
        if (!text.empty()) text += '&';
        text += EscapeUrl(name) + '=' + EscapeUrl(value);
    }
    return text;
}

WebRequest WebRequest::Get(std::string url) { return {.url = std::move(url)}; }

WebRequest WebRequest::PostForm(std::string url, const WebForm& form) {
    return {.url = std::move(url),
            .body = form.Encode(),
            .headers = {{"Content-Type", "application/x-www-form-urlencoded"}}};
}

WebRequest WebRequest::PostJson(std::string url, const Json& json) {
    return {.url = std::move(url), .body = json.Dump(), .headers = {{"Content-Type", "application/json"}}};
}

}  // namespace reef
