#pragma once

#include "engine/scene/component.h"
#include "engine/services/analytics.h"

namespace reef {

/// Sets the analytics service up, and hands it the events of `FirebaseEvents`. It outlives the scenes.
class FirebaseEventListener : public Component {
public:
    static constexpr char kConfigurationFile[] = "analytics.json";

    /// The folder or the web address that holds the configuration; when empty, the assets folder.
    std::string configurationFolder;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;

    /// Null until the service has been set up.
    Analytics* app() const { return firebaseInitialized ? &Analytics::Current() : nullptr; }

    Routine InitializeFirebase();

    DESCRIBE(FirebaseEventListener, FIELDS(configurationFolder), STATE(dependencyStatus, firebaseInitialized))

private:
    void Created() override;
    void Started() override;
    void ApplicationQuitting() override;

    void SetUpService(const Json& options);

    void OnNewAccountRegister(std::int64_t id);
    void OnAccountLogin(std::int64_t id);
    void OnGuestLogin();
    void OnAppFirstStart();
    void OnAppStart();
    void OnAppExit();
    void OnAppTotalSessionTime(float seconds);
    void OnPurchaseCurrency(const std::string& currency);
    void OnPurchaseCurrencyItem(const std::string& item);
    void OnModeSelection(int mode);
    void OnRewardedAdStarted(int tier);
    void OnRewardedAdViewed(int count);
};

}  // namespace reef
