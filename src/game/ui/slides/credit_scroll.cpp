/*
 * Rolls the credits panel upward and destroys its canvas at the end. Update holds until the fade
 * image is off, then starts one delayed routine that sets doScroll, and from then on Scroll moves
 * the panel frame by frame. The resizer sets the panel's height and its place below the screen,
 * and asks the scroller's Instance whether the roll has begun, so that a change of width does not
 * send a rolling panel back.
 */
#include "game/ui/slides/credit_scroll.h"

#include "engine/render/screen.h"
#include "engine/widgets/image.h"

namespace reef {

REGISTER(CreditScroll, CreditScrollResizer)

namespace {

Ref<Image> FindFadePanel() {
    const Ref<GameObject> canvas = FindObjectNamed("_ProductionCreditsCanvas");
    const Ref<Transform> fadePanel = canvas ? canvas->transform().Find("FadeScreenPanel") : nullptr;
    return fadePanel ? fadePanel->GetComponent<Image>() : nullptr;
}

}  // namespace

Routine CreditScroll::ExitCreditsButtonClick(float delay) {
    if (delay > 0) co_await Seconds(delay);
    DestroyCreditCanvas();
}

void CreditScroll::Created() {
    if (Instance) {
        // The first scroller stays; a later one removes its whole object.
        Destroy(gameObject());
    } else {
        Instance = this;
    }
}

void CreditScroll::Started() {
    if (!FadeScreenImage) FadeScreenImage = FindFadePanel();
    panel = RectTransform::Of(*ScrollPanel);
}

void CreditScroll::Update() {
    if (FadeScreenImage && FadeScreenImage->enabled()) return;
    if (doScroll) {
        Scroll();
    } else if (!delayedStart.isRunning()) {
        // The check of the task keeps a new delay from being started in every frame of the wait.
        delayedStart = StartRoutine(ScrollAfterDelay());
    }
}

Routine CreditScroll::ScrollAfterDelay() {
    co_await RealSeconds(ScrollDelay);
    doScroll = true;
}

void CreditScroll::Scroll() {
    const Vector2 position = panel->anchoredPosition();
    // A panel 3200 high rolls until its anchored y reaches 1600.
    if (position.y < panel->height() / 2) {
        panel->SetAnchoredPosition(position + Vector2(0, ScrollSpeed * Clock::realDeltaTime()));
    } else {
        DestroyCreditCanvas();
    }
}

void CreditScrollResizer::Enabled() {
    m_myRectTransform = RectTransform::Of(*this);
    StartRoutine(PlaceBelowScreen());
}

void CreditScrollResizer::LateUpdate() {
    const float width = m_myRectTransform->width();
    // A panel wider than the screen is left as it is. lastRectWidth begins at -1, so the first
    // width that fits gets through.
    if (width > Service<Screen>().size().x || width == lastRectWidth) return;
    lastRectWidth = width;
    m_myRectTransform->size = {0, width * static_cast<float>(m_heightMultiplier)};

    if (updatingY || (CreditScroll::Instance && CreditScroll::Instance->IsScrolling())) return;
    updatingY = true;
    StartRoutine(PlaceBelowScreen());
}

Routine CreditScrollResizer::PlaceBelowScreen() {
    co_await NextFrame();
    // With a width of 800 and a multiplier of 4 the height is 3200 and y becomes -1600. For a
    // panel with its pivot in the centre, that puts the top edge at 0.
    transform().SetPosition({Service<Screen>().size().x / 2, -m_myRectTransform->height() / 2, 0});
    updatingY = false;
}

}  // namespace reef
