#include "engine/services/preferences.h"

#include <algorithm>
#include <future>
#include <limits>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"
#include "engine/services/atomic_file.h"
#include "engine/services/text_file.h"

namespace reef {
namespace {

/// Seconds; a slider that is being dragged changes its value in every frame.
constexpr float kSaveDelay = 0.5f;
constexpr float kNever = std::numeric_limits<float>::infinity();
/// Bytes. A few dozen small values are far less, so a larger file is not the game's, and is not read.
constexpr std::uintmax_t kLargestFile = 1 << 20;
/// Unreadable files are kept for the player, up to this many, the newest under the plain name.
constexpr int kDamagedCopies = 5;

std::string DamagedCopy(const std::filesystem::path& file, int number) {
    return file.string() + ".damaged" + (number > 1 ? "." + std::to_string(number) : "");
}

/// Moves the older copies up by one, so that none is overwritten; only the oldest beyond the bound goes.
std::string KeepAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(DamagedCopy(file, kDamagedCopies), error);
    for (int number = kDamagedCopies - 1; number >= 1; --number) {
        std::filesystem::rename(DamagedCopy(file, number), DamagedCopy(file, number + 1), error);
    }
    std::filesystem::rename(file, DamagedCopy(file, 1), error);
    // A file put there by hand may have been readable by others; the game's copy of it is not.
    std::filesystem::permissions(
        DamagedCopy(file, 1), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
        std::filesystem::perm_options::replace | std::filesystem::perm_options::nofollow, error);
    return DamagedCopy(file, 1);
}

}  // namespace

struct Preferences::Write {
    std::future<void> done;
};

Preferences::Preferences() {
    const std::filesystem::path& folder = World::Current().options().dataFolder;
    if (folder.empty()) return;
    file = folder / "preferences.json";
    Load();
    OnPhase(Phase::Requests, [this] { SaveWhenDue(); });
}

Preferences::~Preferences() {
    FinishWrite();
    Save();
    FinishWrite();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return values[key].isText() ? fallback : values[key].ToInt().value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return values[key].isText() ? fallback : ParseFloat(values[key].ToText()).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return values[key].isText() ? values[key].ToText() : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
    if (HasKey(key)) MarkChanged();
    values.Remove(key);
}

void Preferences::DeleteAll() {
    values = Json::Object();
    MarkChanged();
}

void Preferences::Save() {
    if (!saveTime || file.empty()) return;
    if (write) {
        // It follows the write that is under way.
        saveTime = 0;
        return;
    }
    saveTime.reset();
    write = std::make_unique<Write>(std::async(std::launch::async, ReplaceFile, file, values.Dump()));
}

void Preferences::Load() {
    std::error_code error;
    if (!exists(file, error)) return;

    const std::uintmax_t size = file_size(file, error);
    if (error || size <= kLargestFile) {
        if (Json stored = Json::Parse(TextOfFile(file)); stored.isObject()) {
            values = std::move(stored);
            return;
        }
    }
    Log::Warning("The preferences could not be read, and were kept aside as {}", KeepAside(file));
}

void Preferences::Set(std::string_view key, Json value) {
    if (values[key] == value) return;
    values.Set(key, std::move(value));
    MarkChanged();
}

void Preferences::MarkChanged() { saveTime = std::min(saveTime.value_or(kNever), Clock::realTime() + kSaveDelay); }

void Preferences::SaveWhenDue() {
    if (write && write->done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) FinishWrite();
    if (saveTime && Clock::realTime() >= *saveTime) Save();
}

void Preferences::FinishWrite() {
    if (!write) return;
    try {
        write->done.get();
    } catch (const std::system_error& error) {
        Log::Warning("The preferences could not be saved: {}", error.what());
        // Tried again with the next change, or at the end.
        if (!saveTime) saveTime = kNever;
    }
    write.reset();
}

}  // namespace reef
