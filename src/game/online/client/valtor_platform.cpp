/*
 * Puts accounts, leaderboards and achievements behind the methods of a social platform, and owns
 * the local user. The work is passed on to User, Leaderboard or a ScriptCall, and the ReportScore
 * overloads for scores end in the one with the most parameters. SignIn and Logout both replace the
 * local user, and their order of steps matters, because forms and signatures are made from whoever
 * is the local user at that moment.
 */
#include "game/online/client/valtor_platform.h"

#include "game/online/client/valtor_manager.h"

namespace reef {
namespace {

constexpr char kAchievements[] = "achievements.php";

// The check also proves that `instance` is set, since isInitialized is false without one; the
// dereference relies on it.
ValtorManager& InitializedManager() {
    ValtorManager::RequireInitialized();
    return *ValtorManager::instance;
}

// Without a configured object this does nothing. The object is activated first, so that it is
// already active when the message reaches it; an empty message just shows it.
void ShowScreen(Ref<GameObject> screen, const std::string& message) {
    if (!screen) return;
    screen->SetActive(true);
    if (!message.empty()) screen->SendMessage(message);
}

}  // namespace

// Null means signed out and becomes a new user that is not authenticated, which is why callers of
// localUser need no null check. The former object is only let go, so others who hold it see no
// change.
void ValtorPlatform::SetLocalUser(std::shared_ptr<User> user) {
    localUser_ = user ? std::move(user) : std::make_shared<User>();
}

void ValtorPlatform::Authenticate(SocialUser& user, DoneCallback callback) { user.Authenticate(std::move(callback)); }

void ValtorPlatform::Logout(Callback<> callback) {
    ValtorManager::RequireInitialized();
    // Sent first, so that the form names, and is signed by, the session that it ends.
    ScriptCall("users.php", "logout").InOrder().Send([callback = std::move(callback)](const Reply&) { callback(); });
    // Does not wait for the reply, so the player is signed out here even if the server cannot be
    // reached. The callback is not told how the call ended.
    SetLocalUser(nullptr);
}

void ValtorPlatform::LoadUsers(const std::vector<std::string>& ids, Callback<const User::List&> callback) {
    User::Load(ids, std::move(callback));
}

void ValtorPlatform::LoadFriends(SocialUser& user, DoneCallback callback) { user.LoadFriends(std::move(callback)); }

std::shared_ptr<Leaderboard> ValtorPlatform::CreateLeaderboard() const {
    ValtorManager::RequireInitialized();
    return std::make_shared<Leaderboard>();
}

void ValtorPlatform::LoadScores(const std::string& id, int page, int countPerPage, ScoresCallback callback) {
    const std::shared_ptr<Leaderboard> board = CreateLeaderboard();
    board->id = id;
    board->timeScope = TimeScope::AllTime;
    board->range = {.from = page, .count = countPerPage};
    // The local pointer ends with this function, so the lambda shares the board to have its scores
    // at hand when the reply comes. The success flag is dropped: the callback gets whatever scores
    // the board then holds.
    board->LoadScores(
        DoneCallback::Unowned([board, callback = std::move(callback)](bool) { callback(board->scores); }));
}

void ValtorPlatform::LoadScores(SocialLeaderboard& board, DoneCallback callback) {
    ValtorManager::RequireInitialized();
    board.LoadScores(std::move(callback));
}

bool ValtorPlatform::GetLoading(const SocialLeaderboard& board) const {
    ValtorManager::RequireInitialized();
    return board.loading();
}

void ValtorPlatform::LoadScoresByUser(const std::string& id, std::shared_ptr<User> user, eLeaderboardInterval interval,
                                      int limit, UserScoreCallback callback) {
    const std::shared_ptr<Leaderboard> board = CreateLeaderboard();
    board->id = id;
    board->LoadScoresByUser(std::move(user), interval, limit, std::move(callback));
}

void ValtorPlatform::ReportScore(std::int64_t score, const std::string& board, DoneCallback callback) {
    ReportScore(std::to_string(score), board, std::move(callback));
}

void ValtorPlatform::ReportScore(const std::string& score, const std::string& board, DoneCallback callback) {
    ReportScore(score, board, "", std::move(callback));
}

void ValtorPlatform::ReportScore(const std::string& score, const std::string& board, const std::string& userName,
                                 DoneCallback callback) {
    ReportScore(score, board, userName, "", "", std::move(callback));
}

void ValtorPlatform::ReportScore(const std::string& score, const std::string& board, const std::string& userName,
                                 const std::string& userId, const std::string& sessionToken, DoneCallback callback) {
    const ValtorManager& manager = InitializedManager();
    const std::optional<int> value = ParseInt(score);
    // Text that does not parse as an `int` is turned down at once, and nothing is sent.
    if (!value) return callback(false);

    // Another session is used only when both its parts are given: the id "42" with an empty token
    // reports for the local user. Either way, CreateForm gives an empty form while the local user
    // is not authenticated.
    const bool isOwnSession = userId.empty() || sessionToken.empty();
    ScriptCall("leaderboards.php", "score",
               isOwnSession ? manager.CreateForm() : manager.CreateForm(userId, sessionToken))
        .AddUnlessEmpty("Username", userName)
        .Add("IdLeaderboard", board)
        .Add("Score", *value)
        .InOrder()
        .SendForSuccess(std::move(callback));
}

void ValtorPlatform::LoadAchievementDescriptions(Callback<const std::vector<Achievement>&> callback) {
    LoadAchievements(std::move(callback));
}

void ValtorPlatform::ReportProgress(const std::string& id, int progress, DoneCallback callback) {
    ScriptCall(kAchievements, "progress")
        .Add("IdAchievement", id)
        .Add("Progress", progress)
        .InOrder()
        .SendForSuccess(std::move(callback));
}

// Borrows a temporary Achievement for its conversion from a percentage to the whole number that is
// sent. The argument's type picks the overload: 50.0 is converted here, while 50 goes out
// unchanged as progress.
void ValtorPlatform::ReportProgress(const std::string& id, double progress, DoneCallback callback) {
    Achievement achievement;
    achievement.SetPercentCompleted(progress);
    ReportProgress(id, achievement.progress, std::move(callback));
}

void ValtorPlatform::ShowAchievementsUI() {
    const ValtorManager& manager = InitializedManager();
    ShowScreen(manager.achievementUIObject, manager.achievementUIFunction);
}

void ValtorPlatform::ShowLeaderboardUI() {
    const ValtorManager& manager = InitializedManager();
    ShowScreen(manager.leaderboardUIObject, manager.leaderboardUIFunction);
}

// Both checks come before the call is built, so a mistake by the caller throws and sends nothing.
// An uninitialised client is reported ahead of a missing callback.
ScriptCall ValtorPlatform::AchievementsCall(bool hasCallback) {
    ValtorManager::RequireInitialized();
    if (!hasCallback) throw std::invalid_argument("callback");
    return {kAchievements, "load"};
}

// `user` must not be null. The check comes first, so a call made too early leaves the local user
// as it was. After it, `user` takes that place before the server has answered, and this method
// does not put the former one back if signing in fails.
void ValtorPlatform::SignIn(std::shared_ptr<User> user, const std::string& userName, const std::string& password,
                            ResultCallback callback) {
    ValtorManager::RequireInitialized();
    user->userName = userName;
    SetLocalUser(user);
    user->Authenticate(password, std::move(callback));
}

}  // namespace reef
