#pragma once

#include <string>
#include <string_view>

#include "engine/services/json.h"

namespace reef {

/// JSON text to and from the maps and lists of the account server's records.
struct JsonTextExtensions {
    /// Null when the text is not a JSON object.
    static Json hashtableFromJson(std::string_view text) {
        Json json = Json::Parse(text);
        return json.isObject() ? json : Json();
    }

    /// Null when the text is not a JSON array.
    static Json arrayListFromJson(std::string_view text) {
        Json json = Json::Parse(text);
        return json.isArray() ? json : Json();
    }

    static std::string toJson(const Json& mapOrList) { return mapOrList.Dump(); }
};

}  // namespace reef
