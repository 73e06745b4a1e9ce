#include "app/scene_guard.h"

#include <cctype>

#include "engine/base/format.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/data_files.h"
#include "engine/scene/data_library.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/state/game_manager.h"
#include "game/player/shark/player_controller.h"
#include "game/ui/dialogs/message_dialog_manager.h"
#include "game/ui/hud/pause_menu.h"

namespace reef {
namespace {

constexpr char kRoundScene[] = "Ocean";
constexpr char kMenuScene[] = "MainMenu";
/// For a scene that has no dialogs of its own.
constexpr char kDialogService[] = "templates/services/dialog_service";

/// What a round cannot be played without, in the words of the log.
std::vector<std::string> MissingParts() {
    std::vector<std::string> missing;
    const Ref<GameManager> manager = FindComponent<GameManager>();
    if (!manager) missing.emplace_back("a GameManager");
    if (manager && manager->currentGameState() == GameState::PREGAME) missing.emplace_back("a round begun by it");
    if (!FindComponent<PlayerController>()) missing.emplace_back("a PlayerController");
    if (!Camera::Main()) missing.emplace_back("a main Camera");
    // Without it there is no way out of the round but to quit.
    if (!FindComponent<PauseMenu>()) missing.emplace_back("a PauseMenu");
    return missing;
}

}  // namespace

SceneGuard::SceneGuard() {
    Scenes& scenes = Service<Scenes>();
    scenes.sceneLoaded.AddListener(this, &SceneGuard::OnSceneLoaded);
    scenes.sceneFailed.AddListener(this, &SceneGuard::OnSceneFailed);
    OnPhase(Phase::Effects, [this] { Watch(); });
}

std::string SceneGuard::FaultPlace() const {
    return faultFile.empty() ? std::string() : fmt::format("line {} of {}", faultLine, faultFile);
}

void SceneGuard::OnSceneLoaded(const Scene& scene) {
    if (scene.name == kMenuScene) awaitsMenu = false;
    // A round that failed while it was made has been left already: watched, it would be given up in the menu.
    if (scene.name != kRoundScene || awaitsMenu) return;
    watchedSince = Clock::realTime();
    framesWatched = 0;
}

void SceneGuard::OnSceneFailed(const Scene& scene, const std::string& error) {
    if (farewell) return;
    if (!owesNotice) FindThePlace(error);
    owesNotice = true;
    watchedSince.reset();
    if (scene.name == kRoundScene && !closes) {
        if (!awaitsMenu) LeaveTheRound();
        return;
    }
    // Any other scene has nowhere sound to go back to, nor has a menu that a round went back to and that fails too.
    closes = true;
    awaitsMenu = false;
}

// An error met inside a template or a definition names each "file.yaml:LINE:" on the way to it: the last is where the
// fault lies. The error may quote much of a damaged file, so it is read once from end to end.
void SceneGuard::FindThePlace(std::string_view error) {
    constexpr std::string_view kMark = ".yaml:";
    const auto isDigit = [](char letter) { return letter >= '0' && letter <= '9'; };
    const auto endsFile = [](char letter) {
        return letter == ':' || letter == '"' || std::isspace(static_cast<unsigned char>(letter));
    };
    for (std::size_t at = error.find(kMark); at != std::string_view::npos; at = error.find(kMark, at + 1)) {
        const std::size_t digits = at + kMark.size();
        std::size_t end = digits;
        while (end < error.size() && isDigit(error[end])) ++end;
        if (end == digits || end == error.size() || error[end] != ':') continue;
        std::size_t start = at;
        while (start > 0 && !endsFile(error[start - 1])) --start;
        if (start == at) continue;
        faultFile = error.substr(start, digits - 1 - start);
        faultLine = error.substr(digits, end - digits);
    }
}

void SceneGuard::Watch() {
    if (farewell && !*farewell) World::Current().RequestQuit();
    if (owesNotice && !awaitsMenu) TellThePlayer();
    if (!watchedSince) return;
    const std::vector<std::string> missing = MissingParts();
    if (missing.empty()) {
        watchedSince.reset();
        return;
    }
    // A slow first frame is no reason to give up.
    if (++framesWatched >= kPatientFrames && Clock::realTime() - *watchedSince >= kPatience) GiveUp(missing);
}

void SceneGuard::GiveUp(const std::vector<std::string>& missing) {
    Log::Error("The scene \"{}\" lacks {}: its round cannot be played, and the game goes back to the main menu",
               kRoundScene, Join(missing, ", "));
    watchedSince.reset();
    owesNotice = true;
    LeaveTheRound();
}

// The menu is made afresh, so that nothing that led to the round, such as the choice of a bet, is left open.
void SceneGuard::LeaveTheRound() {
    awaitsMenu = true;
    Service<Scenes>().LoadAsync(kMenuScene);
}

void SceneGuard::TellThePlayer() {
    owesNotice = false;
    if (!MessageDialogManager::instance) {
        try {
            Instantiate(Service<DataLibrary>().Template(kDialogService));
        } catch (const DataError& failure) {
            Log::Error("The player cannot be told, and the game closes: {}", failure.what());
            return World::Current().RequestQuit();
        }
    }
    const Ref<MessageDialogManager> dialogs = MessageDialogManager::instance;
    if (!dialogs) return World::Current().RequestQuit();
    const char* term = closes ? "msg_sceneUnplayable" : "msg_roundUnplayable";
    const std::string message =
        faultFile.empty() ? Localized(term) : Format(Localized(std::string(term) + "At"), faultFile, faultLine);
    const Ref<MessageDialog> dialog =
        dialogs->NewMessageDialog(Localized("attention"), message, MessageDialog::DialogTypes::Alert);
    if (!dialog) Log::Error("The player cannot be told that a scene has failed: the texts of the notice are missing");
    if (closes) farewell = dialog;
    faultFile.clear();
    faultLine.clear();
}

}  // namespace reef
