#pragma once

#include <string>
#include <vector>

#include "engine/services/record_json.h"

namespace reef {

/// A list as the JSON text of a record: `{"Items":[...]}`.
struct JsonHelper {
    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        return Json(Json::Object{{"Items", reef::ToJson(array)}}).Dump();
    }

    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        std::vector<T> items;
        ReadJson(Json::Parse(json)["Items"], items);
        return items;
    }
};

}  // namespace reef
