/*
 * Keeps the open panel in `m_Open` and switches panels through a flag on their animators. A
 * closing panel stays active while its animation plays, and a routine deactivates its object
 * afterwards, so the old panel can still be closing while the new one opens.
 */
#include "game/online/accounts/social_manager_panel.h"

#include "engine/animation/animator.h"
#include "engine/widgets/selectable.h"

namespace reef {
namespace {

constexpr const char* kOpenParameter = "Open";
constexpr const char* kClosedState = "Closed";

}  // namespace

REGISTER(SocialManagerPanel)

void SocialManagerPanel::Enabled() {
    if (initiallyOpen) OpenPanel(initiallyOpen);
}

void SocialManagerPanel::OpenPanel(Ref<Animator> panel) {
    if (panel == m_Open) return;
    panel->gameObject().SetActive(true);
    panel->transform().SetAsLastSibling();
    // `m_Open` must still be the former panel here.
    CloseCurrent();
    m_Open = panel;
    panel->SetBool(kOpenParameter, true);
}

void SocialManagerPanel::CloseCurrent() {
    if (!m_Open) return;
    m_Open->SetBool(kOpenParameter, false);
    // Emptied at once, so that `OpenPanel` accepts the same panel again while it is still closing.
    StartRoutine(DeactivateOnceClosed(std::exchange(m_Open, nullptr)));
}

Routine SocialManagerPanel::DeactivateOnceClosed(Ref<Animator> panel) {
    do {
        co_await EndOfFrame();
        // Destroyed or opened again in the meantime: the routine must then leave it alone.
        if (!panel || panel->GetBool(kOpenParameter)) co_return;
    } while (panel->IsInTransition() || !panel->IsInState(kClosedState));
    panel->gameObject().SetActive(false);
}

Ref<GameObject> SocialManagerPanel::FindFirstEnabledSelectable(const GameObject& object) {
    for (const Ref<Selectable>& control : object.GetComponentsInChildren<Selectable>(Inactive::Include)) {
        if (control->isActiveAndEnabled() && control->IsInteractable()) return control->gameObject();
    }
    return nullptr;
}

}  // namespace reef
