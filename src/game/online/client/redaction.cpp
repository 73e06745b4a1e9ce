#include "game/online/client/redaction.h"

#include <algorithm>
#include <array>

#include "engine/base/format.h"
#include "engine/services/json.h"

namespace reef {
namespace {

constexpr char kMask[] = "********";
constexpr std::array<std::string_view, 3> kSecretKeys{"GUID", "UGUID", "Password"};
/// How often JSON text may sit within JSON text before it is masked whole.
constexpr int kMaxLevels = 4;

std::string MaskText(const std::string& text, int level);

Json MaskValue(const Json& json, int level) {
    if (json.isText()) return MaskText(json.ToText(), level + 1);
    if (json.isArray()) {
        Json::Array elements;
        for (const Json& element : json.elements()) elements.push_back(MaskValue(element, level));
        return elements;
    }
    if (!json.isObject()) return json;

    Json::Object members;
    for (const auto& [key, member] : json.members()) {
        members.emplace_back(key, std::ranges::count(kSecretKeys, key) > 0 ? Json(kMask) : MaskValue(member, level));
    }
    return members;
}

/// In broken JSON there is no telling where a value ends, so all that follows a secret key goes.
std::string MaskTail(std::string text) {
    for (const std::string_view key : kSecretKeys) {
        const std::size_t start = text.find(key);
        if (start != std::string::npos) text = text.substr(0, start + key.size()) + kMask;
    }
    return text;
}

std::string MaskText(const std::string& text, int level) {
    if (level > kMaxLevels) return kMask;
    const Json json = Json::Parse(text);
    if (json.isNull()) return MaskTail(text);
    const Json masked = MaskValue(json, level);
    return masked == json ? text : masked.Dump();
}

}  // namespace

std::string Redact(std::string text, const std::vector<std::string>& secrets) {
    text = MaskText(text, 0);
    for (const std::string& secret : secrets) {
        if (!secret.empty()) text = ReplaceAll(text, secret, kMask);
    }
    return text;
}

}  // namespace reef
