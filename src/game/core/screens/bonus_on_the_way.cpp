/*
 * Rewrites its label every frame from the three credit piles of the summary, which grow while
 * figures are counted and shrink while they are poured. Piles of 1200, 34 and 1 give "+1,234",
 * since a pile counts only above 1.
 */
#include "game/core/screens/bonus_on_the_way.h"

#include "engine/base/format.h"
#include "engine/widgets/text.h"
#include "game/core/screens/game_over_screen.h"

namespace reef {

REGISTER(BonusOnTheWay)

std::int64_t BonusOnTheWay::StillToPay(const GameOverScreen& summary) {
    // Summed in 64 bits, as three large int piles could overflow an int.
    std::int64_t total = 0;
    for (const int pile : {summary.accuracyCredits, summary.actionEarningsCredits, summary.slotEarningsCredits}) {
        if (pile > 1) total += pile;
    }
    return total;
}

void BonusOnTheWay::Created() {
    if (!summary) summary = GetComponentInParent<GameOverScreen>(Inactive::Include);
    if (!label) label = GetComponent<Text>();
}

void BonusOnTheWay::Update() {
    if (!summary || !label) return;
    const std::int64_t total = StillToPay(*summary);
    label->text = total > 0 ? Format("+{0:N0}", total) : "";
}

}  // namespace reef
