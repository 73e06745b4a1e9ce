#pragma once

#include "engine/scene/component.h"

namespace reef {

class CustomSlot;
class SymbolHolder;

/// The holders that rest at one height, one for each reel.
class Row : public Component {
public:
    Ref<CustomSlot> slot;
    std::vector<Ref<SymbolHolder>> holders;
    /// 0 is the topmost hidden row.
    int index = 0;

    bool isHiddenRow() const;
    void OnRefreshLayout(CustomSlot& machine, int rowIndex);

    DESCRIBE(Row, FIELDS(slot, holders, index))
};

}  // namespace reef
