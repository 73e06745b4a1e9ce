/*
 * Passes the game's usage events on to the analytics service and sets that service up. Listening
 * begins in `Created`, and `Started` then sends the start events through the same hub, so they
 * come back to this object's own handlers. Set-up runs as a routine: it reads the configuration
 * from a file or the web, checks the dependencies and turns collection on. `firebaseInitialized`
 * marks its end.
 */
#include "game/online/analytics/firebase_event_listener.h"

#include "engine/scene/world.h"
#include "engine/services/preferences.h"
#include "engine/services/text_file.h"
#include "engine/services/web_client.h"
#include "game/online/analytics/firebase_events.h"

namespace reef {

REGISTER(FirebaseEventListener)

namespace {

constexpr std::string_view kHasStartedKey = "app_first_start";
constexpr float kSessionTimeoutSeconds = 30 * 60;

using Amount = decltype(AnalyticsParameter::value);

// The event carries one parameter. `Amount` is the type of the service's own parameter value, so
// numbers and text take the same path.
void Record(const std::string& event, const std::string& parameter, Amount value) {
    Analytics::Current().LogEvent(event, {parameter, std::move(value)});
}

/// For an event whose parameter has the same name.
void Record(const std::string& event, Amount value) { Record(event, event, std::move(value)); }

}  // namespace

void FirebaseEventListener::Created() {
    gameObject().KeepAcrossScenes();

    using Self = FirebaseEventListener;
    // These must be attached before `Started` invokes `appFirstStart` and `appStart`, or this
    // object would miss both.
    FirebaseEvents::accountRegister.AddListener(this, &Self::OnNewAccountRegister);
    FirebaseEvents::accountLogin.AddListener(this, &Self::OnAccountLogin);
    FirebaseEvents::guestLogin.AddListener(this, &Self::OnGuestLogin);
    FirebaseEvents::appFirstStart.AddListener(this, &Self::OnAppFirstStart);
    FirebaseEvents::appStart.AddListener(this, &Self::OnAppStart);
    FirebaseEvents::appExit.AddListener(this, &Self::OnAppExit);
    FirebaseEvents::appTotalSessionTime.AddListener(this, &Self::OnAppTotalSessionTime);
    FirebaseEvents::modeSelection.AddListener(this, &Self::OnModeSelection);
    FirebaseEvents::purchaseCurrency.AddListener(this, &Self::OnPurchaseCurrency);
    FirebaseEvents::purchaseCurrencyItem.AddListener(this, &Self::OnPurchaseCurrencyItem);
    FirebaseEvents::rewardedAdStarted.AddListener(this, &Self::OnRewardedAdStarted);
    FirebaseEvents::rewardedAdViewed.AddListener(this, &Self::OnRewardedAdViewed);
}

void FirebaseEventListener::Started() {
    Preferences& preferences = Service<Preferences>();
    // A stored value of 0 or less counts as a first start. The key is set to 1 below, so later
    // starts send `appStart` alone.
    const bool isFirstStart = preferences.GetInt(kHasStartedKey) <= 0;
    StartRoutine(InitializeFirebase());
    if (isFirstStart) {
        preferences.SetInt(kHasStartedKey, 1);
        FirebaseEvents::appFirstStart.Invoke();
    }
    FirebaseEvents::appStart.Invoke();
}

void FirebaseEventListener::ApplicationQuitting() {
    FirebaseEvents::appExit.Invoke();
    FirebaseEvents::appTotalSessionTime.Invoke(Clock::realTime());
}

Routine FirebaseEventListener::InitializeFirebase() {
    std::string path = configurationFolder;
    if (path.empty()) path = World::Current().options().assetsFolder.string();
    path = path + "/" + kConfigurationFile;

    Json options;
    // A scheme separator marks a web address, which is fetched; a plain path is read as a file
    // within this call.
    if (path.find("://") != std::string::npos) {
        const auto reply = Service<WebClient>().Send(WebRequest::Get(path));
        co_await reply;
        // A failed download leaves `options` null, which is not an object, so it ends in the error
        // below.
        if (reply->succeeded()) options = Json::Parse(reply->text);
    } else {
        options = Json::Parse(TextOfFile(path));
    }

    if (options.isObject()) {
        SetUpService(options);
    } else {
        Log::Error("The analytics configuration {} cannot be read", path);
    }
}

void FirebaseEventListener::SetUpService(const Json& options) {
    // The lambda holds its own copy of `options`, as the check may answer after this function has
    // returned.
    const auto onChecked = [this, options](DependencyStatus status) {
        // Kept for a failure too, where `firebaseInitialized` is not set.
        dependencyStatus = status;
        if (status != DependencyStatus::Available) {
            return Log::Error("The analytics service is not available, with status {}", static_cast<int>(status));
        }
        Analytics& service = Analytics::Current();
        service.SetUp(options);
        Log::Info("Enabling data collection.");
        service.SetCollectionEnabled(true);
        Log::Info("Set session properties.");
        service.SetSessionTimeout(kSessionTimeoutSeconds);
        // Set last, so that `app()` gives out the service only once the options, collection and
        // timeout are in place.
        firebaseInitialized = true;
    };
    Analytics::Current().CheckDependencies({this, onChecked});
}

void FirebaseEventListener::OnNewAccountRegister(std::int64_t id) {
    // The id travels as a double, which holds whole numbers exactly up to 2^53.
    Record("account", "register_new_user", static_cast<double>(id));
}

void FirebaseEventListener::OnAccountLogin(std::int64_t /*id*/) { Record("account", "login_user", 1); }
void FirebaseEventListener::OnGuestLogin() { Record("account", "login_guest", 1); }
void FirebaseEventListener::OnAppFirstStart() { Record("app_first_start", 1); }
void FirebaseEventListener::OnAppStart() { Record("app_start", 1); }
void FirebaseEventListener::OnAppExit() { Record("app_exit", 1); }
void FirebaseEventListener::OnAppTotalSessionTime(float seconds) { Record("session_time", double{seconds}); }
void FirebaseEventListener::OnPurchaseCurrency(const std::string& currency) { Record("purchase_currency", currency); }
void FirebaseEventListener::OnPurchaseCurrencyItem(const std::string& item) { Record("purchase_item", item); }
void FirebaseEventListener::OnModeSelection(int mode) { Record("game_mode_selection", mode); }
void FirebaseEventListener::OnRewardedAdStarted(int tier) { Record("game_rewardedad_started", tier); }

void FirebaseEventListener::OnRewardedAdViewed(int count) {
    // The parameter's name differs from the event's, so the short form of `Record` does not fit.
    Record("game_rewardedad_view", "game_rewardedad_viewed", count);
}

}  // namespace reef
