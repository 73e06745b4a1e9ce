/*
 * Derives a control's state from two pointer counts and its locks, and shows it as a tint and a
 * scale. Pointer events only change the counts; LateUpdate compares the resulting state with the
 * one last shown and passes a change to ShowState. Derived controls bring their own parts up to
 * date in ShowValue, which runs after the state.
 */
#include "engine/widgets/selectable.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace reef {
namespace {

/// The one source of all clicks, which belongs to no screen.
class ClickSpeaker {
public:
    void Play(AssetRef<AudioClip> clip) {
        // Made on the first click and then reused, so a new click replaces the clip of the one
        // before.
        if (!source) {
            source = GameObject::Create("Click Speaker").AddComponent<AudioSource>();
            source->gameObject().KeepAcrossScenes();
            source->ignoreListenerPause = true;
        }
        source->clip = std::move(clip);
        source->Play();
    }

private:
    Ref<AudioSource> source;
};

}  // namespace

REGISTER(ColorBlock, Selectable)

Color ColorBlock::Of(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal: return normalColor;
        case SelectionState::Highlighted: return highlightedColor;
        case SelectionState::Pressed: return pressedColor;
        case SelectionState::Disabled: return disabledColor;
    }
    return Color::black;
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the object itself and goes up to the root. One enabled group that is not
    // interactable locks everything below it; disabled groups have no say.
    for (Ref<Transform> at = transform(); at; at = at->parent()) {
        const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return true;
}

SelectionState Selectable::currentState() const {
    // The order sets the precedence: a lock hides a press, and a press hides a pointer that is
    // merely over it.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointersDown > 0) return SelectionState::Pressed;
    return pointersOver > 0 ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint) return;
    const Color tint = colors.Of(state) * colors.colorMultiplier;
    const float seconds = instant ? 0 : colors.fadeDuration;
    if (targetGraphic) targetGraphic->CrossFadeColor(tint, seconds);
    for (const Ref<Graphic>& graphic : alsoTinted) {
        if (graphic) graphic->CrossFadeColor(tint, seconds);
    }
}

void Selectable::PlayClickSound() const {
    if (clickSound) Service<ClickSpeaker>().Play(clickSound);
}

void Selectable::Created() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::Enabled() {
    ShowState(currentState(), true);
    ShowValue();
}

void Selectable::LateUpdate() {
    // Compared each frame because `interactable` or a group above can change without any event
    // reaching this control.
    if (const SelectionState state = currentState(); state != shownState) ShowState(state, false);
    ShowValue();
}

void Selectable::Disabled() {
    // A disabled control does not hear the exit or release, so counts left standing would show it
    // as held when it returns.
    pointersOver = 0;
    pointersDown = 0;
    if (shownState != SelectionState::Normal) ShowState(SelectionState::Normal, true);
}

// Stops at 0, since an exit may follow after Disabled has cleared the count.
void Selectable::OnPointerExit(const PointerEvent&) { pointersOver = std::max(0, pointersOver - 1); }

void Selectable::OnPointerUp(const PointerEvent&) { pointersDown = std::max(0, pointersDown - 1); }

void Selectable::ShowState(SelectionState state, bool instant) {
    const bool wasPressed = std::exchange(shownState, state) == SelectionState::Pressed;
    const bool isPressed = state == SelectionState::Pressed;
    if (pressedScale != 1 && isPressed != wasPressed) {
        // Remembered at the press so that the release restores it exactly: a scale of 2 with a
        // factor of 0.9 goes to 1.8 and back to 2.
        if (isPressed) restingScale = transform().localScale();
        transform().SetLocalScale(restingScale * (isPressed ? pressedScale : 1));
    }
    DoStateTransition(state, instant);
}

}  // namespace reef
