#pragma once

#include <string>

#include "engine/widgets/selectable.h"

namespace reef {

class Button;
class Text;

/// One choice among several, from a list that a click unfolds.
class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    /// The index of the chosen option. Writing it tells nobody.
    int value = 0;
    Ref<Text> captionText;
    /// An inactive child, at most as high as designed, of which a copy is shown.
    Ref<GameObject> list;
    /// A button with a text within `list`, copied for each option and named after it.
    Ref<Button> item;
    Event<int> onValueChanged;

    /// Keeps it within the options, and raises `onValueChanged` on a change.
    void SetValue(int index);
    void Show();
    void Hide();
    bool isExpanded() const { return openList != nullptr; }

    DESCRIBE(Dropdown, FIELDS(options, value, captionText, list, item, onValueChanged), PROPERTIES(isExpanded),
             OPERATIONS(SetValue, Show, Hide), INDEX_INTO(value, options))

private:
    void ShowValue() override;
    void Disabled() override;
    void OnPointerClick(const PointerEvent&) override;

    void AddBlocker();
    void AddItems();
    void FitList();

    Ref<GameObject> openList;
    Ref<GameObject> blocker;
};

}  // namespace reef
