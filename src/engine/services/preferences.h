#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/json.h"

namespace reef {

/// The player's small choices, kept in the data folder: `Service<Preferences>()`. Changes are saved a moment
/// later, and when the world ends. A getter gives its fallback for a missing key or a value of another kind.
class Preferences {
public:
    /// A file that cannot be read is kept aside, and everything starts from its default.
    Preferences();
    ~Preferences();

    bool HasKey(std::string_view key) const { return values.Has(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Begins to write the changes now. The frame does not wait for the disk.
    void Save();

private:
    struct Write;

    void Load();
    void Set(std::string_view key, Json value);
    void MarkChanged();
    void SaveWhenDue();
    void FinishWrite();

    std::filesystem::path file;
    Json values = Json::Object();
    /// When, in real time, the unsaved changes are to be written.
    std::optional<float> saveTime;
    std::unique_ptr<Write> write;
};

}  // namespace reef
