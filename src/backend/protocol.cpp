#include "backend/protocol.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/chrono.h>

namespace reef::backend {
namespace {

constexpr int kMaxDepth = 32;
constexpr std::int64_t kDefaultLimit = 10;
constexpr std::int64_t kMaxLimit = 100;
constexpr std::int64_t kMaxPage = 1'000'000;

Refusal Malformed(const std::string& name) { return Refusal(name + " is not valid"); }

// By the rule that the replies are written with, so that whatever is stored comes back as it was sent.
bool IsUtf8(const std::string& text) {
    try {
        static_cast<void>(Json(text).dump(-1, ' ', false, Json::error_handler_t::strict));
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace

std::string Request::Text(const std::string& name) const {
    const auto field = fields.find(name);
    if (field == fields.end()) return "";
    if (!IsUtf8(field->second)) throw Refusal(name + " is not valid UTF-8 text");
    return field->second;
}

std::string Request::Text(const std::string& name, std::size_t maxBytes) const {
    std::string text = Text(name);
    if (text.size() > maxBytes) throw Refusal(name + " is too long");
    return text;
}

std::int64_t Request::Number(const std::string& name) const {
    const std::string text = Text(name);
    const char* const end = text.data() + text.size();
    std::int64_t number = 0;
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc() || result.ptr != end) throw Malformed(name);
    return number;
}

std::int64_t Request::Number(const std::string& name, std::int64_t min, std::int64_t max) const {
    const std::int64_t number = Number(name);
    if (number < min || number > max) throw Malformed(name);
    return number;
}

std::vector<std::string> Request::List(const std::string& name) const {
    std::vector<std::string> items;
    std::istringstream text(Text(name));
    for (std::string item; std::getline(text >> std::ws, item, ',');) {
        item.erase(item.find_last_not_of(' ') + 1);
        if (!item.empty()) items.push_back(item);
    }
    return items;
}

std::string Request::Object(const std::string& name) const {
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw Malformed(name);
        return true;
    };
    const Json json = Json::parse(Text(name), limitDepth, /*allow_exceptions=*/false);
    if (!json.is_object()) throw Malformed(name);
    return ToText(json);
}

Page Request::page() const {
    const std::int64_t limit = Has("Limit") ? std::clamp<std::int64_t>(Number("Limit"), 1, kMaxLimit) : kDefaultLimit;
    const std::int64_t number = Has("Page") ? std::clamp<std::int64_t>(Number("Page"), 1, kMaxPage) : 1;
    return {.limit = limit, .offset = (number - 1) * limit};
}

void Request::RefuseOptions(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
        if (Has(name) && Text(name) != "0") throw Refusal(fmt::format("The local server does not support {}", name));
    }
}

Json Success(const std::string& message) { return {{"success", true}, {"message", message}}; }

Json Failure(const std::string& message) { return {{"success", false}, {"message", message}}; }

Json Paged(Json results, std::int64_t total, Page page) {
    return {{"total", total}, {"pages", (total + page.limit - 1) / page.limit}, {"results", std::move(results)}};
}

std::string ToText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string DateText(std::int64_t time) { return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::localtime(time)); }

}  // namespace reef::backend
