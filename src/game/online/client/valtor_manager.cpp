/*
 * Takes a request from form to callback: CallWebservice completes and signs the form, posts it,
 * and starts a Download routine that waits frame by frame for the answer. At start-up, Created
 * claims `instance` and sets a signed-out local user, Connect picks the server and asks for its
 * information, and OnServerInfo stores the result, from which point isInitialized holds. Until
 * then the repeating ping does nothing; afterwards it signs the local user out when the session no
 * longer answers.
 */
#include "game/online/client/valtor_manager.h"

#include "engine/base/format.h"
#include "engine/render/thumbnail.h"
#include "engine/services/digest.h"
#include "engine/services/settings.h"
#include "engine/services/url.h"
#include "engine/services/web_client.h"
#include "game/online/client/redaction.h"
#include "game/online/client/release_info.h"
#include "game/online/client/valtor_platform.h"
#include "rules/password.h"

namespace reef {
namespace {

constexpr char kServerScript[] = "server.php";

// A digest of no bytes is still a full hexadecimal string, so the empty case is caught here to
// keep "no text" recognisable in the result.
std::string DigestOfAscii(DigestKind kind, std::string_view utf8) {
    const std::string ascii = DigestedText(utf8);
    return ascii.empty() ? "" : HexDigest(kind, ascii);
}

// Logs the names of the fields without their values, since a form can carry a password or a
// session token: a form with two fields shows as "?UID&UGUID".
void LogRequest(const std::string& url, const WebForm& form) {
    std::vector<std::string> names;
    for (const auto& field : form.fields) names.push_back(field.first);
    Log::Info("Sending: {}?{}", url, Join(names, "&"));
}

// Lists the values that Redact has to hide when the reply is logged. They are gathered as the
// request is sent, because the local user may be another by the time the reply comes. A new form
// field that holds a secret must be added to the names here.
std::vector<std::string> SecretsOf(const WebForm& form) {
    std::vector<std::string> secrets{ValtorManager::localUser()->sessionToken};
    for (const auto& [name, value] : form.fields) {
        if (name == "Password" || name == "UGUID" || name == "Code" || name == "sig_crc") secrets.push_back(value);
    }
    return secrets;
}

}  // namespace

REGISTER(ValtorManager)

void ValtorManager::RequireInitialized() {
    if (!isInitialized()) throw ExceptionValtorNotInitialized();
}

ValtorPlatform& ValtorManager::platform() { return Service<ValtorPlatform>(); }

std::shared_ptr<User> ValtorManager::localUser() { return platform().localUser(); }

WebForm ValtorManager::CreateForm() const { return CreateForm(localUser()->id(), localUser()->sessionToken); }

WebForm ValtorManager::CreateForm(const std::string& userId, const std::string& sessionToken) const {
    if (!isAuthenticated()) return {};
    return {{{"UID", userId}, {"UGUID", sessionToken}}};
}

std::string ValtorManager::GetUrl(const std::string& relativeUrl) const {
    const std::string& root = useStage ? urlRootStage : urlRootProduction;
    // By the usual rules for relative URLs, "users.php" would replace the last part of a root that
    // ends in "/api"; with the closing slash it goes below it.
    return ResolveUrl(root.ends_with('/') ? root : root + '/', relativeUrl);
}

void ValtorManager::CallWebservice(const std::string& url, WebForm form, WebserviceCallback onComplete,
                                   RequestOrder order) {
    if (!timezone.empty()) form.Add("Timezone", timezone);
    // Must come before SecretsOf reads the form, or the value of sig_crc would be missing from the
    // secrets.
    Sign(form);
    if (logDebugInfo) LogRequest(url, form);

    WebRequest request = WebRequest::PostForm(url, form);
    request.order = order;
    StartRoutine(Download(Service<WebClient>().Send(std::move(request)), std::move(onComplete), SecretsOf(form)));
}

void ValtorManager::CancelRequest() {
    // The flag is set only while something is waiting; otherwise it would linger and cancel the
    // next request at its first check. The first Download to see it stops waiting and clears it.
    if (downloading) cancelling = true;
}

void ValtorManager::Ping(bool onlyIfAuthenticated, DoneCallback callback) {
    if (!isInitialized()) return;
    if (onlyIfAuthenticated && !isAuthenticated()) return callback(false);
    ScriptCall(kServerScript, "ping").SendForSuccess(std::move(callback));
}

// Does not require an initialised client, because the answer to this very call is what initialises
// it.
void ValtorManager::GetServerInfo(Callback<bool, const std::optional<ValtorServerInfo>&> callback) {
    ScriptCall(kServerScript, "info").Send([callback = std::move(callback)](const Reply& reply) {
        // A refusal, as of a wrong signature, is an object too.
        const bool isInfo = reply.json.isObject() && !reply.isRefusal();
        std::optional<ValtorServerInfo> info;
        if (isInfo) info.emplace().FromHashtable(reply.json);
        callback(isInfo, info);
    });
}

std::string ValtorManager::EncryptMD5(std::string_view text) { return DigestOfAscii(DigestKind::Md5, text); }

std::string ValtorManager::EncryptSHA1(std::string_view text) { return DigestOfAscii(DigestKind::Sha1, text); }

std::vector<std::uint8_t> ValtorManager::CaptureScreenshot(int thumbnailHeight,
                                                           const std::vector<Ref<Camera>>& excludedCameras) const {
    return TakeThumbnail(thumbnailHeight, excludedCameras).ToPng();
}

void ValtorManager::Created() {
    // A second manager removes itself and leaves the first one's `instance`, local user and active
    // platform untouched.
    if (instance) {
        SetEnabled(false);
        return Destroy(this);
    }
    instance = this;
    ApplySettings();
    platform().SetLocalUser(nullptr);
    // Read before the next line can replace it, or defaultSocialPlatform would return this
    // client's own platform.
    defaultSocialPlatform_ = Service<Social>().active;
    if (setAsDefaultSocialPlatform) Service<Social>().active = &platform();
    if (dontDestroyOnLoad) gameObject().KeepAcrossScenes();
}

void ValtorManager::Enabled() {
    // The interval is read as the manager is enabled, so a later change takes hold at the next
    // enabling.
    if (pingIntervalSeconds > 0) pinging = CallRepeatedly(0, pingIntervalSeconds, &ValtorManager::KeepSessionAlive);
}

void ValtorManager::Started() { StartRoutine(Connect()); }

void ValtorManager::Disabled() { pinging.Stop(); }

void ValtorManager::ApplySettings() {
    // One root set on the component is enough to leave the settings out altogether, for the other
    // root and the key as well.
    if (!urlRootProduction.empty() || !urlRootStage.empty()) return;
    const Settings::Backend& settings = Service<Settings>().backend;
    urlRootProduction = settings.urlRootProduction;
    urlRootStage = settings.urlRootStage;
    if (secretKey.empty()) secretKey = settings.secretKey;
}

Routine ValtorManager::Connect() {
    const Ref<ReleaseInfo> release = GetComponent<ReleaseInfo>();
    while (release && !release->knowsProductionVersion()) co_await NextFrame();
    // Has to be settled before the first request, because GetUrl picks the root by it. Without a
    // ReleaseInfo the field keeps the value it was given.
    if (release) useStage = release->isBeta();

    Log::Info("{}", useStage ? "CONNECTING TO TEST PLAYER SERVER" : "CONNECTING TO PRODUCTION PLAYER SERVER");
    GetServerInfo({this, &ValtorManager::OnServerInfo});
}

void ValtorManager::OnServerInfo(bool success, const std::optional<ValtorServerInfo>& info) {
    // A failure stores default information, so isInitialized becomes true either way and waiting
    // code can go on; `reachedServer_` tells the two apart. Both are set before the event, so its
    // listeners can already make calls.
    serverInfo_ = info.value_or(ValtorServerInfo());
    reachedServer_ = success;
    if (!success) return Log::Error("Failed to get Valtor server info");
    Log::Info("{}", serverInfo_->ToString());
    onServerConnect.Invoke();
}

void ValtorManager::KeepSessionAlive() {
    if (!isInitialized() || !isAuthenticated()) return;
    // Somebody else may have signed in by the time that the ping fails.
    const Callback<const Reply&> signOutUnlessAlive(this, [pinged = localUser()](const Reply& reply) {
        if (reply.succeeded() || !pinged->authenticated() || pinged != localUser()) return;
        Log::Warning("{} is signed out, because {}: {}", pinged->userName,
                     reply.isRefusal() ? "the server refused the session" : "the ping had no answer",
                     reply.error().empty() ? "no reason given" : reply.error());
        // A ping without an answer ends the session just as a refusal does; only the logged reason
        // differs. The old User object is replaced, not changed, so a pointer kept to it still
        // reads as authenticated.
        platform().SetLocalUser(nullptr);
    });
    ScriptCall(kServerScript, "ping").Send(signOutUnlessAlive);
}

void ValtorManager::Sign(WebForm& form) const {
    if (secretKey.empty()) return;
    // The same text goes into the form and into the digest, so that both name one moment. Time
    // 100, token "ab" and key "k" give the digest of "100abk"; the key itself is not added to the
    // form.
    const std::string time = std::to_string(Clock::now().ticks);
    form.Add("sig_time", time);
    form.Add("sig_crc", EncryptSHA1(time + localUser()->sessionToken + secretKey));
}

// The parameters are values because the routine outlives the call that starts it; references could
// dangle after the first wait.
Routine ValtorManager::Download(std::shared_ptr<WebReply> reply, WebserviceCallback onComplete,
                                std::vector<std::string> secrets) {
    downloading = true;
    while (!reply->isDone() && !cancelling) co_await NextFrame();
    downloading = false;
    cancelling = false;

    // A reply that is done by the time of the cancelling still counts as done, so its text is
    // delivered.
    const std::string error = reply->isDone() ? reply->error : "Request cancelled";
    const std::string text = error.empty() ? std::move(reply->text) : "";
    if (logDebugInfo) Log::Info("TEXT: {}\nERROR: {}", Redact(text, secrets), error);
    // Comes last, after the shared flags are reset, so that a request started by the callback does
    // not have its own flags cleared here.
    onComplete(text, error);
}

}  // namespace reef
