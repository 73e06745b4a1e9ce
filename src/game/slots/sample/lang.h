#pragma once

#include <string>

#include "engine/scene/service.h"

namespace reef {

/// The sample game's own language switch; its records hold both texts side by side.
struct Lang {
    enum class ID { EN, JP };

    ID current = ID::EN;

    static bool isJP() { return Service<Lang>().current == ID::JP; }
    static const std::string& Get(const std::string& en, const std::string& jp) { return isJP() ? jp : en; }
    static void ToggleLanguage() { Service<Lang>().current = isJP() ? ID::EN : ID::JP; }
};

}  // namespace reef
