#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/services/json.h"

namespace reef {

/// A script's answer, read by the conventions that all of them share.
struct Reply {
    /// Null when the transport failed or the text is not JSON.
    Json json;
    /// Empty when the transport did not fail.
    std::string transportError;

    // Results: "success" and "message".

    bool succeeded() const { return json["success"].ToBool().value_or(false); }
    bool isRefusal() const { return json.Has("success") && !succeeded(); }
    /// The server's reason for a failure, or else the transport's.
    std::string error() const;
    /// The record or list that a success carries as JSON text; null for a failure.
    Json payload() const { return succeeded() ? json["message"].Decoded() : Json(); }

    // Lists: "results", and for paged ones "total" and "pages".

    /// Whether the server answered with a list, even one that has no rows.
    bool isList() const;
    const Json::Array& results() const;
    /// None when the reply has no "total".
    const Json::Array& pagedResults() const;
    int total() const { return json["total"].ToInt().value_or(0); }
    int pages() const { return json.Has("total") ? json["pages"].ToInt().value_or(0) : 0; }
};

// These read one value of a record. A missing or null one leaves the field as it is.

void ReadField(const Json& value, std::string& field);
/// A number that does not parse gives 0.
void ReadField(const Json& value, int& field);
void ReadField(const Json& value, std::int64_t& field);
/// A date that is not exactly "yyyy-MM-dd HH:mm:ss" is ignored.
void ReadField(const Json& value, DateTime& field);
void ReadField(const Json& value, std::optional<DateTime>& field);

/// A record that calls in flight keep alive, filled from an object or the JSON text of one.
template <class Record>
std::shared_ptr<Record> ReadShared(const Json& value) {
    auto record = std::make_shared<Record>();
    record->FromHashtable(value.Decoded());
    return record;
}

template <class Record>
using SharedList = std::vector<std::shared_ptr<Record>>;

/// One record for each element that is one.
template <class Record>
SharedList<Record> ReadSharedList(const Json::Array& elements) {
    SharedList<Record> records;
    for (const Json& element : elements) {
        if (const Json table = element.Decoded(); table.isObject()) records.push_back(ReadShared<Record>(table));
    }
    return records;
}

template <class Record>
std::vector<Record> ReadList(const Json::Array& elements) {
    std::vector<Record> records;
    for (const Json& element : elements) {
        if (const Json table = element.Decoded(); table.isObject()) records.emplace_back().FromHashtable(table);
    }
    return records;
}

}  // namespace reef
