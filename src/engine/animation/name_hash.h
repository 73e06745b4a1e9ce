#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace reef {

/// FNV-1a. Lets a name that is used in every frame be kept, and compared, as a number.
constexpr int StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// The name of a parameter, a state or a tag, given as text or as its `StringToHash`.
struct NameHash {
    int value;

    constexpr NameHash(int hash) : value(hash) {}
    constexpr NameHash(const char* name) : value(StringToHash(name)) {}
    constexpr NameHash(std::string_view name) : value(StringToHash(name)) {}
    NameHash(const std::string& name) : value(StringToHash(name)) {}
};

}  // namespace reef
