/*
 * Turns JSON text into a tree of values and back. Parse feeds the nlohmann parser's events to a
 * Builder, which keeps the containers still being filled on a stack and ends with the finished
 * root; Dump walks the tree recursively and appends to one string. The conversions to numbers and
 * flags go through ToText, so a quoted value and a bare one take the same path. Lookups that find
 * nothing return references to shared static empties.
 */
#include "engine/services/json.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/format.h"

namespace reef {
namespace {

// With its default handler, dump would throw on bytes that are not UTF-8.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

/// Receives the parser's events and grows a value from them, in time proportional to the text.
class Json::Builder {
public:
    Json root;

    bool null() { return Add({}); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t number) { return Add(number); }
    bool number_unsigned(std::uint64_t number) {
        // The integer constructor's cast would turn 9223372036854775808, one above the int64
        // maximum, negative. Such numbers become doubles, which may round their last digits.
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Object()); }
    bool start_array(std::size_t) { return Open(Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        // The null is a placeholder: Add overwrites the last member's value when the value itself
        // arrives. Nothing looks for an earlier member of the same name, so duplicates stay side
        // by side.
        std::get<Object>(open.back().value).emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

private:
    bool Add(Json json) {
        if (open.empty()) {
            root = std::move(json);
        } else if (auto* array = std::get_if<Array>(&open.back().value)) {
            array->push_back(std::move(json));
        } else {
            std::get<Object>(open.back().value).back().second = std::move(json);
        }
        return true;
    }

    bool Open(Json container) {
        open.push_back(std::move(container));
        // False stops the parser: the 64th nested container is still accepted, the 65th is not.
        return open.size() <= kMaxDepth;
    }

    bool Close() {
        // Taken off the stack before Add, so that it lands in its parent, or in root if it was the
        // outermost.
        Json container = std::move(open.back());
        open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> open;
};

Json::Json(float number) : Json(ParseDouble(fmt::to_string(number)).value_or(number)) {}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    Builder builder;
    if (text.size() > kMaxBytes || !nlohmann::json::sax_parse(text, &builder)) return {};
    return std::move(builder.root);
}

std::string Json::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const {
    if (isArray()) {
        text += '[';
        for (const Json& element : elements()) {
            if (&element != &elements().front()) text += ',';
            element.DumpTo(text);
        }
        text += ']';
    } else if (isObject()) {
        text += '{';
        for (const auto& member : members()) {
            if (&member != &members().front()) text += ',';
            text += Quoted(member.first) + ':';
            member.second.DumpTo(text);
        }
        text += '}';
    } else if (const auto* string = std::get_if<std::string>(&value)) {
        text += Quoted(*string);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        text += *flag ? "true" : "false";
    } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        text += std::to_string(*whole);
    } else if (const auto* number = std::get_if<double>(&value); number && std::isfinite(*number)) {
        text += fmt::to_string(*number);
    } else {
        // Reached by null, and by infinity and NaN, which JSON cannot express.
        text += "null";
    }
}

std::string Json::ToText() const {
    if (isNull()) return "";
    return isText() ? std::get<std::string>(value) : Dump();
}

std::optional<int> Json::ToInt() const { return ParseInt(ToText()); }

std::optional<std::int64_t> Json::ToInt64() const { return ParseLong(ToText()); }

std::optional<double> Json::ToDouble() const { return ParseDouble(ToText()); }

std::optional<bool> Json::ToBool() const { return ParseBool(ToText()); }

// A text that is not valid JSON, such as hello, gives null here, not the text itself.
Json Json::Decoded() const { return isText() ? Parse(std::get<std::string>(value)) : *this; }

const Json::Array& Json::elements() const {
    static const Array kNone;
    return isArray() ? std::get<Array>(value) : kNone;
}

const Json::Object& Json::members() const {
    static const Object kNone;
    return isObject() ? std::get<Object>(value) : kNone;
}

// The first member of that name wins. A missing one gives a shared null, so a chain such as
// json["a"]["b"] needs no check in between.
const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const auto member = std::ranges::find(members(), key, &Object::value_type::first);
    return member == members().end() ? kNull : member->second;
}

// Setting null keeps the member, which is dumped as null although Has denies it. Of duplicates,
// only the first changes.
void Json::Set(std::string_view key, Json member) {
    if (!isObject()) value = Object();
    Object& object = std::get<Object>(value);
    if (const auto found = std::ranges::find(object, key, &Object::value_type::first); found != object.end()) {
        found->second = std::move(member);
    } else {
        object.emplace_back(key, std::move(member));
    }
}

// Erases every duplicate, since otherwise the next one would show through operator[].
void Json::Remove(std::string_view key) {
    if (isObject()) std::erase_if(std::get<Object>(value), [&](const auto& member) { return member.first == key; });
}

// Stricter than the conversions: 7 differs from "7" and from 7.0, and objects with the same
// members in another order are unequal.
bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace reef
