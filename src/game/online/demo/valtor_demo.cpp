#include "game/online/demo/valtor_demo.h"

#include "engine/base/format.h"
#include "engine/services/settings.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(ValtorDemo)

void ValtorDemo::Created() {
    if (leaderboardId.empty()) leaderboardId = Service<Settings>().backend.leaderboardId;
}

void ValtorDemo::UserRegister() {
    if (!AcceptCredentials(registerUsername, registerPassword, registerError)) return;
    const auto user = std::make_shared<User>();
    user->userName = TextOf(registerUsername);
    user->password = TextOf(registerPassword);
    user->Update({this, &ValtorDemo::OnRegistered});
}

void ValtorDemo::OnRegistered(bool success, const std::string& error) {
    if (!success) return ShowLiterally(registerError, "Registration failed: " + error);
    Fill(registerUsername, "");
    Fill(registerPassword, "");
    ShowLiterally(registerError, "Account created!");
}

void ValtorDemo::LeaderboardsScores() {
    ShowLiterally(leaderboardError, "");
    ShowLiterally(textLeaderboardScores, kLoading);
    ValtorManager::platform().LoadScores(leaderboardId, {this, &ValtorDemo::ShowScores});
}

void ValtorDemo::ShowScores(const std::vector<Score>& scores) {
    std::vector<std::string> lines;
    for (const Score& score : scores)
        lines.push_back(Format("{0}) {1}: {2}", score.rank, score.user->userName, score.value()));
    ShowLiterally(textLeaderboardScores, lines.empty() ? kEmptyList : Join(lines, "\n"));
}

void ValtorDemo::LeaderboardsPost() {
    if (TextOf(leaderboardScore).empty()) return ShowLiterally(leaderboardError, "Enter a score");
    ShowLiterally(leaderboardError, kLoading);
    ValtorManager::platform().ReportScore(TextOf(leaderboardScore), leaderboardId, {this, &ValtorDemo::OnScorePosted});
}

void ValtorDemo::OnScorePosted(bool success) {
    if (!success) return ShowLiterally(leaderboardError, "Failed to register the score");
    LeaderboardsScores();
    Fill(leaderboardScore, "");
    ShowLiterally(leaderboardError, "score registered");
}

}  // namespace reef
