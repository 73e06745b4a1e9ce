#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace reef::backend {

using Json = nlohmann::ordered_json;
using AccountId = std::int64_t;

/// Ends a request as a failure. The text is written for the player, who gets to see it.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One page of a list.
struct Page {
    std::int64_t limit;
    std::int64_t offset;
};

/// The fields of a request and the moment it arrived. A malformed field is a Refusal.
struct Request {
    std::multimap<std::string, std::string> fields;
    std::int64_t time = 0;  // seconds since 1970

    bool Has(const std::string& name) const { return fields.contains(name); }
    /// Empty when the field is missing. Refuses bytes that are not UTF-8.
    std::string Text(const std::string& name) const;
    std::string Text(const std::string& name, std::size_t maxBytes) const;
    std::int64_t Number(const std::string& name) const;
    std::int64_t Number(const std::string& name, std::int64_t min, std::int64_t max) const;
    /// The items of a field that joins them with commas, without blanks around them.
    std::vector<std::string> List(const std::string& name) const;
    /// The text of a field that must hold a JSON object.
    std::string Object(const std::string& name) const;
    Page page() const;
    /// Refuses the request if it sets an option that this server does not have.
    void RefuseOptions(std::initializer_list<const char*> names) const;
};

Json Success(const std::string& message = "");
Json Failure(const std::string& message);
Json Paged(Json results, std::int64_t total, Page page);

/// JSON as text, with bytes that are not UTF-8 replaced.
std::string ToText(const Json& json);
/// A time as the protocol writes it: local, as "yyyy-MM-dd HH:mm:ss".
std::string DateText(std::int64_t time);

}  // namespace reef::backend
