#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "game/ui/dialogs/message_dialog.h"

namespace reef {

struct Scene;

/// A scene that cannot be made ready would leave the player before a bare background or an empty sea, where no key
/// does anything. A scene fails when its file cannot be built, when the data of one of its components fails a check
/// as it starts, and, for the round, when its scene lacks what the round needs. Whichever it is, the player is told in
/// the window, with the place of the first fault when the error names one, and is given a way out: a round goes back
/// to a fresh main menu, where it is told; any other scene leaves nowhere sound to go back to, and the game closes once
/// the player has read why. `Service<SceneGuard>()`.
class SceneGuard : public Entity {
public:
    /// Real seconds, and frames, that a round may take to begin.
    static constexpr float kPatience = 5;
    static constexpr int kPatientFrames = 30;

    SceneGuard();

    /// Where the first fault lies, as "line 3 of scenes/ocean.yaml"; empty when no error named a place.
    std::string FaultPlace() const;

private:
    void OnSceneLoaded(const Scene& scene);
    void OnSceneFailed(const Scene& scene, const std::string& error);
    void FindThePlace(std::string_view error);
    void Watch();
    void GiveUp(const std::vector<std::string>& missing);
    void LeaveTheRound();
    void TellThePlayer();

    /// When, in real time, the round's scene came in; empty once its round has begun.
    std::optional<float> watchedSince;
    int framesWatched = 0;
    bool owesNotice = false;
    /// The main menu that a failed round goes back to is on its way; the notice waits for it.
    bool awaitsMenu = false;
    /// The game cannot go on: the notice closes it.
    bool closes = false;
    /// The notice after which the game closes, once it is shown.
    std::optional<Ref<MessageDialog>> farewell;
    /// Where the first data error that stopped a scene lies, as the log gives it; empty for none.
    std::string faultFile;
    std::string faultLine;
};

}  // namespace reef
