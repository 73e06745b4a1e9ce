#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"

namespace reef {

class Text;

/// The note under the password reset form. Once a code has been asked for, it names the file in which the built-in
/// server has left it, so that the player need not search the data folder; otherwise it says where codes go.
class ResetCodeNote : public Component {
public:
    /// Shown while the form waits for the code.
    Ref<GameObject> codeInput;
    /// Its own, unless set.
    Ref<Text> label;

    /// The code file written last in the folder, or an empty path when there is none.
    static std::filesystem::path NewestCodeFile(const std::filesystem::path& folder);

    DESCRIBE(ResetCodeNote, FIELDS(codeInput, label))

private:
    void Created() override;
    void Update() override;

    /// Found when the form turns to the code; empty while it asks for the name, or when no file is found.
    std::filesystem::path codeFile;
    bool isWaitingForCode = false;
};

}  // namespace reef
