/*
 * Compares, frame by frame, whether the code input is active with what it was in the frame before,
 * and searches the data folder only when that changes. The path found then is kept, and the
 * label's text is built from it until the input is hidden again.
 */
#include "game/online/accounts/forms/reset_code_note.h"

#include "engine/base/format.h"
#include "engine/scene/world.h"
#include "engine/text/markup.h"
#include "engine/widgets/text.h"
#include "game/core/localization/localization_manager.h"

namespace reef {

REGISTER(ResetCodeNote)

namespace fs = std::filesystem;

fs::path ResetCodeNote::NewestCodeFile(const fs::path& folder) {
    fs::path newest;
    fs::file_time_type newestTime;
    std::error_code error;
    // Given the error code, a folder that cannot be opened yields no entries instead of an
    // exception, and the result is an empty path.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("reset-code-") || !name.ends_with(".txt")) continue;
        const fs::file_time_type written = entry.last_write_time(error);
        // The first match is taken whatever its time, because `newestTime` means nothing before
        // it. Of two equal times the one met first stays.
        if (error || (!newest.empty() && written <= newestTime)) continue;
        newest = entry.path();
        newestTime = written;
    }
    return newest;
}

void ResetCodeNote::Created() {
    if (!label) label = GetComponent<Text>();
}

void ResetCodeNote::Update() {
    if (!label || !codeInput) return;
    const bool waiting = codeInput->activeInHierarchy();
    if (waiting != std::exchange(isWaitingForCode, waiting)) {
        // The server has written the file by the time its reply turns the form.
        codeFile = waiting ? NewestCodeFile(World::Current().options().dataFolder) : fs::path();
        label->SetTerm(codeFile.empty() ? "reset_whereIsTheCode" : "");
    }
    // Written anew in every frame, so that it follows a change of language.
    if (!codeFile.empty()) {
        label->text = Format(Localized("reset_codeWritten"), EscapeMarkup(codeFile.string()));
    }
}

}  // namespace reef
