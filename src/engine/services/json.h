#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace reef {

/// A JSON value. Reading never throws: what is missing reads as null, and what does not convert as nothing.
class Json {
public:
    using Array = std::vector<Json>;
    /// Members keep the order in which they were read or added.
    using Object = std::vector<std::pair<std::string, Json>>;

    static constexpr std::size_t kMaxBytes = 4 << 20;
    static constexpr std::size_t kMaxDepth = 64;

    Json() = default;
    Json(bool flag) : value(flag) {}
    template <std::integral Integer>
    Json(Integer number) : value(static_cast<std::int64_t>(number)) {}
    Json(double number) : value(number) {}
    /// The shortest decimal that reads back as this float: 0.1, not 0.10000000149.
    Json(float number);
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array elements) : value(std::move(elements)) {}
    Json(Object members) : value(std::move(members)) {}
    // Out of line, because they are long and nearly every user would compile them again.
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Null for a text that is not JSON, or is longer or nested deeper than the limits.
    static Json Parse(std::string_view text);
    /// Compact JSON text. Bytes that are not UTF-8 are replaced.
    std::string Dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(value); }
    bool isText() const { return std::holds_alternative<std::string>(value); }
    bool isArray() const { return std::holds_alternative<Array>(value); }
    bool isObject() const { return std::holds_alternative<Object>(value); }

    /// A string as it is, null as the empty text, anything else as JSON.
    std::string ToText() const;
    /// These read the value's text, so that 7 and "7", or true and "True", are the same.
    std::optional<int> ToInt() const;
    std::optional<std::int64_t> ToInt64() const;
    std::optional<double> ToDouble() const;
    std::optional<bool> ToBool() const;
    /// What a string that holds JSON stands for; any other value as it is.
    Json Decoded() const;

    /// Empty unless this is an array.
    const Array& elements() const;
    /// Empty unless this is an object.
    const Object& members() const;
    /// The member of that name, or null.
    const Json& operator[](std::string_view key) const;
    /// Whether there is a member of that name that is not null.
    bool Has(std::string_view key) const { return !(*this)[key].isNull(); }

    /// Replaces or adds a member. A value that is not an object becomes an empty one first.
    void Set(std::string_view key, Json member);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    class Builder;
    void DumpTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace reef
