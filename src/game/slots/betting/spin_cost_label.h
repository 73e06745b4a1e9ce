#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace reef {

class Dropdown;
class Text;
class ToggleGroup;

/// Beside the bet dialog's choices: what one spin will cost, the bet on each of the chosen pay lines, as
/// "10 × 15 = 150". The bet of a toggle is the number on its label, as the player reads it.
class SpinCostLabel : public Component {
public:
    Ref<ToggleGroup> betsToggleGroup;
    /// Its value is the number of lines less one, as the player manager takes it.
    Ref<Dropdown> paylinesDropdown;
    /// Its own, unless set.
    Ref<Text> label;

    /// None while no bet is chosen or a label is not a number.
    std::optional<std::int64_t> SpinCost() const;

    DESCRIBE(SpinCostLabel, FIELDS(betsToggleGroup, paylinesDropdown, label))

private:
    void Created() override;
    void Update() override;

    std::optional<int> ChosenBet() const;
    int ChosenLines() const;
};

}  // namespace reef
