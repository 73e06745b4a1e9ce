/*
 * Reads the chosen toggle's label and the dropdown anew in each frame and writes out the sum, or
 * an empty text when there is no readable bet.
 */
#include "game/slots/betting/spin_cost_label.h"

#include "engine/base/format.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace reef {

REGISTER(SpinCostLabel)

std::optional<std::int64_t> SpinCostLabel::SpinCost() const {
    const std::optional<int> bet = ChosenBet();
    if (!bet) return std::nullopt;
    // Widened before multiplying, so the product cannot overflow an int: 200,000,000 on 15 lines
    // is 3,000,000,000, above the 32-bit limit of 2,147,483,647.
    return std::int64_t{*bet} * ChosenLines();
}

void SpinCostLabel::Created() {
    if (!label) label = GetComponent<Text>();
}

void SpinCostLabel::Update() {
    if (!label) return;
    const std::optional<std::int64_t> cost = SpinCost();
    // The bet can be dereferenced here because a cost exists only when there is a bet.
    label->text = cost ? Format("{0:N0} × {1:N0} = {2:N0}", *ChosenBet(), ChosenLines(), *cost) : "";
}

std::optional<int> SpinCostLabel::ChosenBet() const {
    if (!betsToggleGroup) return std::nullopt;
    const Ref<Toggle> chosen = betsToggleGroup->ActiveToggle();
    const Ref<Text> number = chosen ? chosen->GetComponentInChildren<Text>() : nullptr;
    return number ? ParseInt(number->text) : std::nullopt;
}

// A dropdown value of 14 means 15 lines. Without a dropdown, one line is counted.
int SpinCostLabel::ChosenLines() const { return paylinesDropdown ? paylinesDropdown->value + 1 : 1; }

}  // namespace reef
