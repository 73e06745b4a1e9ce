/*
 * Runs the client of the rewards programme as a single instance that outlives scene changes. At
 * the start it fetches the configuration and then the board's id, while a second routine waits for
 * the sign-in and begins to poll for points. Independently of both, Update counts the frames spent
 * on the on-screen controls and turns each interval that has enough of them into a time step,
 * which is posted at once or queued for ProcessTimesteps. The routines share clientConfig,
 * currentUserId and CachedTimesteps, and the defaults of clientConfig apply until a valid reply
 * replaces them.
 */
#include "game/online/rewards/reward_system_listener.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/input/input.h"
#include "engine/services/device.h"
#include "engine/services/record_json.h"
#include "engine/services/settings.h"
#include "engine/services/web_client.h"
#include "engine/widgets/pointer_queries.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/online/client/valtor_manager.h"
#include "game/online/rewards/rewards_onboarding.h"

namespace reef {

REGISTER(ClientConfig, RewardSystemListener)

namespace {

constexpr float kLoginPollSeconds = 0.2f;
/// For the account's data to be read.
constexpr float kLoginSettleSeconds = 1;
constexpr float kPointsPollSeconds = 10;

// A name without authentication, or the reverse, does not count, and WaitForLogin goes on waiting.
bool IsSignedIn() {
    const std::shared_ptr<User> user = ValtorManager::localUser();
    return !user->userName.empty() && user->authenticated();
}

/// Nothing, and a line in the log, unless the reply is a whole number.
std::optional<int> NumberIn(const WebReply& reply) {
    const std::optional<int> number = reply.succeeded() ? ParseInt(reply.text) : std::nullopt;
    if (!number) Log::Warning("There was a problem fetching the leaderboard from server.");
    return number;
}

}  // namespace

std::string RewardTimestep::HardwareId() { return DeviceIdentifier(); }

void RewardSystemListener::Created() {
    // A second copy leaves before it adds its listeners, so one choice of the player is not
    // recorded twice.
    if (instance) return Destroy(gameObject());
    instance = this;
    gameObject().KeepAcrossScenes();
    playerManager = FindComponent<PlayerManager>();
    // One endpoint set on the component is enough to keep all four of its values.
    if (production_endpoint.empty() && staging_endpoint.empty()) ApplySettings();

    RewardsOnboarding::PlayerOptIn.AddListener(this, [this] { RecordChoice(true); });
    RewardsOnboarding::PlayerOptOut.AddListener(this, [this] { RecordChoice(false); });
}

void RewardSystemListener::ApplySettings() {
    const Settings::Rewards& settings = Service<Settings>().rewards;
    production_endpoint = settings.production_endpoint;
    staging_endpoint = settings.staging_endpoint;
    gameid = settings.gameid;
    isdevelopment = settings.isdevelopment;
}

void RewardSystemListener::Started() {
    playerInfo = GetComponent<PlayerInfo>();
    // Neither routine waits for the other: points may be fetched before the configuration has
    // arrived, and the configuration does not need a signed-in player.
    StartRoutine(GetClientConfig());
    StartRoutine(WaitForLogin());
}

// The path must not begin with a slash, since the endpoint ends in one.
std::shared_ptr<WebReply> RewardSystemListener::Get(const std::string& path) const {
    return Service<WebClient>().Send(WebRequest::Get(CurrentEndpoint() + path));
}

Routine RewardSystemListener::GetClientConfig() {
    const auto reply = Get(GetConfigEndpoint);
    co_await reply;
    if (!reply->succeeded()) {
        Log::Warning("There was a problem fetching the rewards config from server.");
        co_return;
    }

    // Without an interval, every frame would end one.
    ClientConfig config;
    if (!ReadJson(Json::Parse(reply->text), config) || config.Interval < 1) {
        Log::Error("There was an error fetching remote client config.");
        co_return;
    }
    // Assigned only after the checks, so a failed or unreadable reply leaves the earlier values in
    // force.
    clientConfig = config;
    configloaded = true;
    // The queue needs its sender only in this mode; otherwise NewTimestep posts each step itself.
    if (clientConfig.EnableCachedOutput) StartRoutine(ProcessTimesteps());
    StartRoutine(GetCurrentLeaderboardId());
}

Routine RewardSystemListener::GetCurrentLeaderboardId() {
    const auto reply = Get(GetLeaderboardId);
    co_await reply;
    // A failed fetch keeps the id that was there before.
    leaderboardId = NumberIn(*reply).value_or(leaderboardId);
}

Routine RewardSystemListener::WaitForLogin() {
    while (!IsSignedIn()) co_await Seconds(kLoginPollSeconds);
    co_await Seconds(kLoginSettleSeconds);

    currentUserId = ValtorManager::localUser()->idLong;
    Log::Info("UserId: {}", currentUserId);
    Log::Info("User signed in start reward system.");
    const std::shared_ptr<User> user = playerInfo ? playerInfo->user : nullptr;
    // No user, or an entry that is not a number, counts as 0, which fetches the points once and
    // does not go on polling.
    TrackPoints(user ? user->customData[PlayerInfo::kRewardsOptInKey].ToInt().value_or(0) : 0);
}

void RewardSystemListener::RecordChoice(bool hasJoined) {
    playerManager->rewardsOptInStatus = hasJoined ? 1 : 0;
    playerManager->playerInfo->SavePlayerData();
    // Read again here, so that the points asked for belong to whoever is signed in when the choice
    // is made.
    currentUserId = ValtorManager::localUser()->idLong;
    TrackPoints(playerManager->rewardsOptInStatus);
}

void RewardSystemListener::TrackPoints(int optInStatus) {
    trackplayerrewards = optInStatus;
    useroptin = optInStatus == 1;
    // Without this, each choice would leave one more loop fetching beside the new one.
    polling.Stop();
    polling = StartRoutine(UpdateRewardPoints());
}

Routine RewardSystemListener::UpdateRewardPoints() {
    // Another component may run this routine, so the client can be destroyed during a wait. The
    // reference is tested after both waits, before any member is read again.
    for (const Ref<RewardSystemListener> self = this; self;) {
        auto fetch = GetLatestRewardPoints();
        co_await fetch;
        // The status is checked after the fetch, which is why a player who has not joined still
        // gets one.
        if (!self || trackplayerrewards != 1) co_return;
        co_await Seconds(kPointsPollSeconds);
    }
}

Routine RewardSystemListener::GetLatestRewardPoints() {
    // This client may be gone by the time of the reply.
    const Ref<PlayerManager> manager = playerManager;
    // The address is put together before the wait; after it, only locals are used. A reply that is
    // not a number leaves the old points standing.
    const auto reply = Get(Format("{0}?userid={1}", GetUserRewardPoints, currentUserId));
    co_await reply;
    const std::optional<int> points = NumberIn(*reply);
    if (points && manager) manager->currentRewardPoints = *points;
}

// Any widget under the pointer will do, not just the topmost. The layer's name has to match
// exactly, but the tag may be in any case: "UserInputControl" counts too.
bool RewardSystemListener::IsPointerOverUIElement() {
    // A lifted finger leaves its position behind, but is over nothing.
    if (!IsPointerOverInterface()) return false;
    return std::ranges::any_of(WidgetsAt(Service<Input>().pointerPosition()), [](const Ref<GameObject>& widget) {
        return widget->layer() == LayerNamed("UIControl") && ToLower(widget->tag()) == "userinputcontrol";
    });
}

// With an interval of 20 and a minimum of 5, six frames on a control within 20 seconds make a time
// step, and five do not. The frame that ends an interval is still counted in it.
void RewardSystemListener::Update() {
    timeElapsed += Clock::deltaTime();
    if (clientConfig.Disabled) return;
    if (IsPointerOverUIElement()) ++inputEventsPerInterval;
    if (timeElapsed < clientConfig.Interval) return;

    // Starts again from zero, so the fraction by which the last frame overshot is not carried
    // over.
    timeElapsed = 0;
    if (inputEventsPerInterval > clientConfig.MinInputEventsPerInterval) StartRoutine(NewTimestep());
    inputEventsPerInterval = 0;
}

// Taken when the interval ends, so a queued step keeps the user and interval of that moment even
// if it is sent much later.
RewardTimestep RewardSystemListener::CurrentTimestep() const {
    return {.UserId = ValtorManager::localUser()->idLong, .Interval = clientConfig.Interval, .GameId = gameid};
}

Routine RewardSystemListener::NewTimestep() {
    if (clientConfig.EnableCachedOutput) {
        CachedTimesteps.push_back(CurrentTimestep());
    } else {
        auto sending = UpdateTimesteps(CurrentTimestep());
        co_await sending;
    }
    co_await NextFrame();
}

// The step is taken by value because the routine outlives the call: a reference could point at a
// queue entry that is already gone.
Routine RewardSystemListener::UpdateTimesteps(RewardTimestep step) {
    Log::Info("Updating timesteps");
    WebForm form;
    form.Add("userid", step.UserId);
    form.Add("interval", step.Interval);
    form.Add("gameid", step.GameId);
    form.Add("hardwareid", RewardTimestep::HardwareId());

    const auto reply = Service<WebClient>().Send(WebRequest::PostForm(CurrentEndpoint() + TimestepEndpoint, form));
    co_await reply;
    if (reply->succeeded()) {
        Log::Info("Timestep update complete!");
    } else {
        Log::Warning("{}", reply->error);
    }
}

// Sends at most one step per UpdateInterval, oldest first. After an empty turn, the loop goes back
// to the test of Disabled before it waits again.
Routine RewardSystemListener::ProcessTimesteps() {
    while (!clientConfig.Disabled) {
        co_await Seconds(static_cast<float>(clientConfig.UpdateInterval));
        if (CachedTimesteps.empty()) continue;
        auto sending = UpdateTimesteps(CachedTimesteps.front());
        // The routine already has its own copy, so the entry can go before the reply is in. It
        // leaves the queue whether or not the sending succeeds.
        CachedTimesteps.pop_front();
        co_await sending;
    }
}

// Hits add up across intervals until there are enough. With a minimum of 5 and an interval of 20,
// the sixth hit queues a step, which takes at least 120 seconds.
Routine RewardSystemListener::MonitorActivity() {
    for (int samples = 0; !clientConfig.Disabled;) {
        co_await Seconds(static_cast<float>(clientConfig.Interval));
        if (IsPointerOverUIElement()) ++samples;
        if (samples <= clientConfig.MinInputEventsPerInterval) continue;
        CachedTimesteps.push_back(CurrentTimestep());
        samples = 0;
    }
}

}  // namespace reef
