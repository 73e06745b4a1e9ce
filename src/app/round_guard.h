#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace reef {

struct Scene;

/// A round whose scene lacks what the round needs would leave the player before an empty sea, where no key does
/// anything. Such a round ends with an error in the log and the main menu, where the player is told; so does a round
/// whose scene cannot be built at all. `Service<RoundGuard>()`.
class RoundGuard : public Entity {
public:
    /// Real seconds, and frames, that a round may take to begin.
    static constexpr float kPatience = 5;
    static constexpr int kPatientFrames = 30;

    RoundGuard();

private:
    void OnSceneLoaded(const Scene& scene);
    void OnSceneFailed(const Scene& scene, const std::string& error);
    void FindThePlace(std::string_view error);
    void Watch();
    void GiveUp(const std::vector<std::string>& missing);
    void TellThePlayer();

    /// When, in real time, the round's scene came in; empty once its round has begun.
    std::optional<float> watchedSince;
    int framesWatched = 0;
    bool owesNotice = false;
    /// Where the first data error that stopped the round lies, as the log gives it; empty for none.
    std::string faultFile;
    std::string faultLine;
};

}  // namespace reef
