#include "game/online/client/news.h"

namespace reef {

void News::FromHashtable(const Json& table) {
    ReadField(table["Id"], id);
    ReadField(table["PublishDate"], date);
    ReadField(table["Subject"], subject);
    ReadField(table["Message"], message);
    ReadField(table["Url"], url);
}

}  // namespace reef
