#pragma once

#include <string>
#include <vector>

#include "game/online/client/script_call.h"

namespace reef {

/// One item of the server's news.
class News {
public:
    std::int64_t id = 0;
    DateTime date;
    std::string subject;
    std::string message;
    std::string url;

    virtual ~News() = default;

    template <class T = News>
    static void Load(int pageNumber, int limit, PageCallback<std::vector<T>> callback) {
        ScriptCall("news.php", "list").Add("Limit", limit).Add("Page", pageNumber).Send([callback](const Reply& reply) {
            callback(ReadList<T>(reply.pagedResults()), reply.total(), reply.pages(), reply.error());
        });
    }

    void FromJson(std::string_view text) { FromHashtable(Json::Parse(text)); }
    virtual void FromHashtable(const Json& table);
};

}  // namespace reef
