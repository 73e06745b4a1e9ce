#pragma once

#include "engine/base/format.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/line.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/reel.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"
#include "support/world_test.h"

namespace reef {

/// A world with one machine, and the means to have it stop on any picture.
class SlotTest : public WorldTest {
protected:
    using State = CustomSlot::State;
    /// The visible rows from the top, each as its symbols' names: "A A W x x".
    using Picture = std::vector<std::string>;

    /// Five reels of three rows with one line along the middle. A and B pay credits, W is wild, and the scatters
    /// S, F and N pay credits, free spins and bonus rounds; x pays nothing, and T is two rows tall.
    /// `fields` and `lines` are laid over the machine and its line manager.
    void BuildMachine(std::string_view fields = "", std::string_view lines = "") {
        Build(Format(R"(
- name: Cabinet
  components: {{Canvas: {{}}}}
  children:
    - template: templates/slots/parts/machine
      with:
        defaultSymbol: x
        payLines: [[1, 1, 1, 1, 1]]
        symbols:
          - {{name: A, components: {{Symbol: {{_pays: "0,0,5,20,50"}}}}}}
          - {{name: B, components: {{Symbol: {{_pays: "0,0,10"}}}}}}
          - {{name: W, components: {{Symbol: {{_pays: "0,0,0,0,500", matchType: Wild, frequency: 5}}}}}}
          - {{name: S, components: {{Symbol: {{_pays: "0,0,2,10,50", matchType: Scatter, frequency: 5}}}}}}
          - {{name: F, components: {{Symbol: {{_pays: "0,0,3", matchType: Scatter, payType: FreesSpin, frequency: 0}}}}}}
          - {{name: N, components: {{Symbol: {{_pays: "0,0,1", matchType: Scatter, payType: Bonus, frequency: 0}}}}}}
          - {{name: T, components: {{Symbol: {{_pays: "0,0,7", rowSize: 2, frequency: 0}}}}}}
          - {{name: x, components: {{Symbol: {{}}}}}}
      components: {{CustomSlot: {{{0}}}}}
      overrides: {{Lines: {{components: {{LineManager: {{{1}}}}}}}}}
)",
                     fields, lines));
        slot = On<CustomSlot>("Machine");
        slot->Activate();
        ASSERT_TRUE(RunUntil([&] { return slot->isIdle(); }));
        slot->lineManager->EnableAllLines(true);
    }

    /// Sends a line from `row` along steps of its own, which may leave the visible rows as no row of `payLines` may.
    void Reroute(int index, int row, std::string steps) const {
        Line& line = *slot->lineManager->lines.at(index);
        line.row = row;
        line._path = std::move(steps);
        line.SetPaths();
    }

    Ref<Symbol> Named(std::string_view name) const { return slot->symbolManager->GetSymbol(name); }

    /// Writes the picture onto the strips, and forces the next stop there.
    void Rig(const Picture& picture) {
        const int top = static_cast<int>(picture.size());
        for (int row = 0; row < top; ++row) {
            const std::vector<std::string> names = Split(picture[row], ' ');
            for (Ref<Reel> reel : slot->reels) reel->SwapSymbolAt(top - row, Named(names.at(reel->index)));
        }
        slot->SetManipulation(0, std::vector(slot->reels.size(), top));
    }

    void FinishRound() {
        const int rounds = slot->gameInfo.roundsCompleted;
        ASSERT_TRUE(RunUntil([&] { return slot->gameInfo.roundsCompleted > rounds; }, 120));
    }

    /// Plays a round that stops on the picture, and gives what it won.
    int PlayRound(const Picture& picture) {
        const int wonBefore = slot->gameInfo.roundBalance;
        Rig(picture);
        slot->Play();
        FinishRound();
        return slot->gameInfo.roundBalance - wonBefore;
    }

    Ref<CustomSlot> slot;
};

}  // namespace reef
