#include "game/online/client/reply.h"

namespace reef {
namespace {

const Json::Array kNoRows;

std::optional<DateTime> ExactDate(const Json& value) {
    const std::string text = value.ToText();
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date && date->ToString("yyyy-MM-dd HH:mm:ss") == text ? date : std::nullopt;
}

}  // namespace

std::string Reply::error() const {
    return !succeeded() && json.Has("message") ? json["message"].ToText() : transportError;
}

bool Reply::isList() const {
    return json.isObject() && !isRefusal() && (!json.Has("results") || json["results"].isArray());
}

const Json::Array& Reply::results() const { return isList() ? json["results"].elements() : kNoRows; }

const Json::Array& Reply::pagedResults() const { return json.Has("total") ? results() : kNoRows; }

void ReadField(const Json& value, std::string& field) {
    if (!value.isNull()) field = value.ToText();
}

void ReadField(const Json& value, int& field) {
    if (!value.isNull()) field = value.ToInt().value_or(0);
}

void ReadField(const Json& value, std::int64_t& field) {
    if (!value.isNull()) field = value.ToInt64().value_or(0);
}

void ReadField(const Json& value, DateTime& field) { field = ExactDate(value).value_or(field); }

void ReadField(const Json& value, std::optional<DateTime>& field) {
    if (const std::optional<DateTime> date = ExactDate(value)) field = date;
}

}  // namespace reef
