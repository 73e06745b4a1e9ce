/*
 * Unfolds a copy of the `list` template over everything else, with one row for each option and a
 * blocker behind it. A click on a row folds the list and then sets the value; a click on the
 * blocker only folds it. `openList` doubles as the record of whether the list is open.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/system/screen_space.h"
#include "engine/widgets/text.h"

namespace reef {
namespace {

/// Above every screen.
constexpr int kListOrder = 30000;

// The widget must stand below a canvas; from the nearest one, this climbs to the outermost.
Canvas& RootCanvas(const SceneEntity& widget) {
    Ref<Canvas> canvas = widget.GetComponentInParent<Canvas>();
    while (!canvas->isRoot()) canvas = canvas->transform().parent()->GetComponentInParent<Canvas>(Inactive::Include);
    return *canvas;
}

void Lift(GameObject& object, int sortingOrder) {
    object.AddComponent<Canvas>([&](Canvas& canvas) { canvas.sortingOrder = sortingOrder; });
}

}  // namespace

REGISTER(Dropdown)

void Dropdown::SetValue(int index) {
    // With three options, 7 becomes 2; with none, the index becomes 0.
    index = Clamp(index, 0, std::max(0, static_cast<int>(options.size()) - 1));
    if (index == value) return;
    value = index;
    onValueChanged.Invoke(value);
}

void Dropdown::Show() {
    if (isExpanded() || !list || !item || !isActiveAndEnabled()) return;
    AddBlocker();
    // The template row is switched off before the list is copied, so that its copy does not show
    // among the options. `AddItems` still finds that copy, to learn where rows belong.
    item->gameObject().SetActive(false);
    openList = Instantiate(list, {.parent = list->transform().parent()});
    Lift(*openList, kListOrder);
    openList->SetActive(true);
    AddItems();
    FitList();
}

void Dropdown::Hide() {
    // The references are cleared before the objects are destroyed, so `isExpanded` is already
    // false by then.
    Destroy(std::exchange(openList, nullptr));
    Destroy(std::exchange(blocker, nullptr));
}

void Dropdown::ShowValue() {
    if (!captionText) return;
    // `value` can be written directly, so it may lie outside the options; the caption is then
    // empty.
    const bool isValid = value >= 0 && value < std::ssize(options);
    captionText->text = isValid ? std::string_view(options[value]) : "";
}

void Dropdown::Disabled() {
    Selectable::Disabled();
    // The blocker stands under the root canvas, so it would not go away with this control.
    Hide();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable() || isExpanded()) return;
    PlayClickSound();
    Show();
}

// An unseen sheet behind the list, so that a click anywhere else closes that and does nothing more.
void Dropdown::AddBlocker() {
    blocker = GameObject::Create("Dropdown Blocker", RootCanvas(*this).transform());
    // One below the list, so that rows get their clicks first.
    Lift(*blocker, kListOrder - 1);
    // Unseen, but it gives the pointer something to hit.
    blocker->AddComponent<Image>().color = Color::clear;
    blocker->AddComponent<PointerTrigger>().onClick.AddListener(this, &Dropdown::Hide);
}

void Dropdown::AddItems() {
    const Ref<Transform> content = openList->GetComponentInChildren<Button>(Inactive::Include)->transform().parent();
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Button> row = Instantiate(item, {.parent = content});
        row->gameObject().name = options[index];
        row->GetComponentInChildren<Text>(Inactive::Include)->text = options[index];
        if (index == value) row->colors.normalColor = row->colors.highlightedColor;
        row->gameObject().SetActive(true);
        row->onClick.AddListener(this, [this, index] {
            // Folding first lets listeners of `onValueChanged` find the list closed.
            Hide();
            SetValue(index);
        });
    }
}

// No higher than its items, with the chosen one in view, and above the control when there is no room below.
void Dropdown::FitList() {
    RectTransform& frame = RectTransform::Of(*openList);
    // The heights below are only right once the new rows are laid out.
    frame.LayOutNow();
    if (const Ref<ScrollView> view = openList->GetComponentInChildren<ScrollView>(); view && view->content) {
        const float contentHeight = view->content->height();
        const float viewHeight = view->content->parent().height();
        // Content of 90 in a view of 200 takes 110 off the frame; taller content leaves it as it
        // is.
        frame.size.y -= std::max(0.0f, viewHeight - contentHeight);
        // Aims the middle of the chosen row at the middle of the view. For row 4 of 10, with a
        // content of 300 and a view of 100, that is 300 * 0.45 - 50 = 85.
        view->ScrollTo(contentHeight * Ratio(value + 0.5f, options.size()) - viewHeight / 2);
    }
    if (ScreenBounds(frame.transform(), frame.rect()).y < 0) {
        const Vector2 position = frame.anchoredPosition();
        // For a list that hangs by its top from the control's lower edge, this keeps the gap. With
        // heights of 40 and 100, a y of -2 becomes 142, which puts the list's bottom 2 above the
        // control.
        frame.SetAnchoredPosition({position.x, RectTransform::Of(*this).height() + frame.height() - position.y});
    }
}

}  // namespace reef
