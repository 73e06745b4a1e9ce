/*
 * One component follows the outcome of each save and shows a panel when saving starts to fail,
 * changes its reason or recovers. The other watches the client every frame until it can tell that
 * the server was not reached, then changes its label and switches itself off.
 */
#include "game/online/accounts/connection_notices.h"

#include "engine/base/format.h"
#include "engine/services/localization.h"
#include "engine/widgets/text.h"
#include "game/core/localization/localization_manager.h"
#include "game/core/player_data/player_info.h"
#include "game/online/client/valtor_manager.h"
#include "game/ui/widgets/screen_parts.h"

namespace reef {

REGISTER(SaveNotice, ServerSearchNotice)

void SaveNotice::Created() {
    playerInfo = GetComponent<PlayerInfo>();
    if (playerInfo) playerInfo->saveEnded.AddListener(this, &SaveNotice::OnSaveEnded);
    // Redraws the message in the new language, even while the panel is hidden.
    Service<Localization>().languageChanged.AddListener(this, &SaveNotice::Show);
}

void SaveNotice::Update() {
    // Once the user is no longer signed in, the failure notice goes without any news of recovery.
    if (isFailing && !ValtorManager::localUser()->authenticated()) {
        isFailing = false;
        if (panel) panel->SetActive(false);
    }
}

void SaveNotice::OnSaveEnded(bool success, const std::string& error) {
    // A working save is news only after a failed one.
    if (success && !isFailing) return;
    // Once for each cause, since the game saves again and again while it lasts.
    if (success) {
        Log::Info("The account's progress is saved again");
    } else if (!isFailing || error != reason) {
        Log::Warning("The account's progress could not be saved: {}", error.empty() ? "no reason given" : error);
    }
    // A hide still pending from a recovery would otherwise close the panel on a new failure.
    hiding.Stop();
    isFailing = !success;
    // Stored only now, because the log test above compares the new error with the previous reason.
    reason = error;
    Show();
    if (panel) panel->SetActive(true);
    if (success) hiding = StartRoutine(HideLater());
}

void SaveNotice::Show() {
    // The term puts the reason first; without one, the sentence stands alone.
    ShowLiterally(message, isFailing ? std::string(Trim(Format(Localized("save_failed"), TranslatedReason(reason))))
                                     : Localized("save_resumed"));
}

Routine SaveNotice::HideLater() {
    co_await RealSeconds(secondsShownOnceSaved);
    if (panel) panel->SetActive(false);
}

void ServerSearchNotice::Update() {
    if (!ValtorManager::isInitialized() || ValtorManager::instance->reachedServer()) return;
    if (const Ref<Text> label = GetComponent<Text>()) label->SetTerm(unansweredTerm);
    SetEnabled(false);
}

}  // namespace reef
