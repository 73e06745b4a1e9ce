#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/online/client/user.h"
#include "game/online/client/valtor_server_info.h"

namespace reef {

class Camera;
class ValtorPlatform;

/// Hears the text of a reply, or else an error.
using WebserviceCallback = Callback<const std::string&, const std::string&>;

/// The connection to the account server: chooses it, signs and sends every request, and keeps the session alive.
/// A `ReleaseInfo` on the same object makes the choice; without one it is the production server.
class ValtorManager : public Component {
public:
    static constexpr std::string_view VALTOR_VERSION = "2.1.8";
    static inline Ref<ValtorManager> instance;

    bool dontDestroyOnLoad = true;
    bool setAsDefaultSocialPlatform = false;
    /// While both roots are empty, these three come from the settings. Without a key, requests are not signed.
    std::string secretKey;
    std::string urlRootProduction;
    std::string urlRootStage;
    bool useStage = false;
    bool logDebugInfo = false;
    /// 0 for no automatic ping.
    float pingIntervalSeconds = 30;
    /// For how long after it was last seen a profile counts as online, and as playing.
    int onlineSeconds = 120;
    int playingSeconds = 120;
    std::string timezone;
    Ref<GameObject> achievementUIObject;
    std::string achievementUIFunction;
    Ref<GameObject> leaderboardUIObject;
    std::string leaderboardUIFunction;
    Event<> onServerConnect;

    /// Whether the server has been asked for its information, with or without success.
    static bool isInitialized() { return instance && instance->serverInfo_; }
    static void RequireInitialized();
    static ValtorPlatform& platform();
    /// Never null: while nobody is signed in, it is a user that is not authenticated.
    static std::shared_ptr<User> localUser();

    bool isAuthenticated() const { return localUser()->authenticated(); }
    const std::optional<ValtorServerInfo>& serverInfo() const { return serverInfo_; }
    /// Whether the server's information arrived, and not just the end of asking for it.
    bool reachedServer() const { return reachedServer_; }
    /// The platform that was active before this manager was created.
    SocialPlatform* defaultSocialPlatform() const { return defaultSocialPlatform_; }
    bool isDownloading() const { return downloading; }
    bool isCancelling() const { return cancelling; }

    /// Both are empty unless the local user is authenticated.
    WebForm CreateForm() const;
    WebForm CreateForm(const std::string& userId, const std::string& sessionToken) const;
    std::string GetUrl(const std::string& relativeUrl) const;
    /// The request is completed whatever becomes of the manager; the callback ends with it.
    void CallWebservice(const std::string& url, WebForm form, WebserviceCallback onComplete,
                        RequestOrder order = RequestOrder::Any);
    /// Gives up waiting for one of the requests in flight.
    void CancelRequest();

    /// Does nothing, and never calls back, before the client is initialised.
    void Ping(bool onlyIfAuthenticated, DoneCallback callback);
    void GetServerInfo(Callback<bool, const std::optional<ValtorServerInfo>&> callback);

    /// Hexadecimal digests of a text as ASCII, in which each other character is a "?". Empty for an empty text.
    static std::string EncryptMD5(std::string_view text);
    static std::string EncryptSHA1(std::string_view text);

    /// The bytes of a PNG picture of the view, in the screen's shape.
    std::vector<std::uint8_t> CaptureScreenshot(int thumbnailHeight,
                                                const std::vector<Ref<Camera>>& excludedCameras = {}) const;

    DESCRIBE(ValtorManager,
             FIELDS(dontDestroyOnLoad, setAsDefaultSocialPlatform, secretKey, urlRootProduction, urlRootStage, useStage,
                    logDebugInfo, pingIntervalSeconds, onlineSeconds, playingSeconds, timezone, achievementUIObject,
                    achievementUIFunction, leaderboardUIObject, leaderboardUIFunction, onServerConnect),
             AT_LEAST(onlineSeconds, 0), AT_LEAST(playingSeconds, 0),
             PROPERTIES(isAuthenticated, isDownloading, isCancelling), OPERATIONS(CancelRequest))

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;

    void ApplySettings();
    Routine Connect();
    void OnServerInfo(bool success, const std::optional<ValtorServerInfo>& info);
    void KeepSessionAlive();
    void Sign(WebForm& form) const;
    Routine Download(std::shared_ptr<WebReply> reply, WebserviceCallback onComplete, std::vector<std::string> secrets);

    SocialPlatform* defaultSocialPlatform_ = nullptr;
    std::optional<ValtorServerInfo> serverInfo_;
    bool reachedServer_ = false;
    /// These two are shared by all requests in flight.
    bool downloading = false;
    bool cancelling = false;
    Task pinging;
};

}  // namespace reef
