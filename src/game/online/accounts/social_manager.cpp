/*
 * Creates accounts, lists scores and posts the balance through the platform. A registration is
 * checked, sent, and on success handed to `SignInAs`, with the login fields filled to match.
 * Scores arrive later in `ShowScores`, which builds the rows anew.
 */
#include "game/online/accounts/social_manager.h"

#include "engine/widgets/text.h"
#include "game/core/player_data/persistant_values.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/client/valtor_platform.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {
namespace {

constexpr int kRows = 10;

void ShowCell(const GameObject& row, std::string_view name, std::string text) {
    ShowLiterally(row.transform().Find(name)->GetComponent<Text>(), std::move(text));
}

}  // namespace

REGISTER(SocialManager)

void SocialManager::UserRegister() {
    if (!IsRegistrationFilledIn()) return ShowLiterally(registerError, "Enter your credentials");
    if (TextOf(registerPassword) != TextOf(confirmPassword))
        return ShowLiterally(registerError, "Your passwords do not match!");
    ShowLiterally(registerError, "Attempting to create new account...");

    const std::shared_ptr<User> user = UserFromRegistration();
    // The callback shares ownership of the user, so the name and password for the sign-in come
    // from the account that was sent, not from fields that may have been edited while the reply
    // was on its way.
    const auto onCreated = [this, user](bool success, const std::string& error) {
        if (!success) return ShowLiterally(registerError, "Registration failed: " + error);
        Fill(registerUsername, "");
        Fill(registerPassword, "");
        ShowLiterally(registerError, "Account created!");
        Fill(LoginUsername, user->userName);
        Fill(LoginPassword, user->password);
        SignInAs(user->userName, user->password);
    };
    user->Update({this, onCreated});
}

void SocialManager::LoadLeaderboardsScores() {
    ValtorManager::platform().LoadScores(leaderboardId, 1, kRows, {this, &SocialManager::ShowScores});
}

void SocialManager::ShowScores(const std::vector<Score>& scores) {
    // An empty reply leaves the rows of the last load standing.
    if (scores.empty()) return;
    DestroyRows(*LeaderboardEntryContainer);
    for (const Score& score : scores) {
        // A score of zero or less gets no row, so fewer than `kRows` may appear. The ranks are
        // shown as received: if the second of three scores is skipped, the third keeps its own
        // rank.
        if (score.value() <= 0) continue;
        const Ref<GameObject> row =
            Instantiate(LeaderboardEntryStamp, {.parent = LeaderboardEntryContainer->transform()});
        ShowCell(*row, "Rank", std::to_string(score.rank));
        ShowCell(*row, "User", score.user->userName);
        ShowCell(*row, "score", score.formattedValue());
        // Comes last, so that a row from an inactive stamp is seen only with its cells filled.
        row->SetActive(true);
    }
}

void SocialManager::LeaderboardsPost() {
    const int balance = GetComponent<PersistantValues>()->PlayerAccountBalance;
    ValtorManager::platform().ReportScore(std::to_string(balance), leaderboardId, {});
}

}  // namespace reef
