/*
 * Moves a column of holders along a symbol strip and brings it to rest on whole cells. Spin ramps
 * up `speed`, Update turns it into `y`, and AdvanceReel raises `nextY` by one cell for each holder
 * it sends to the top. Stop goes straight to BeginStop, or lets StopIfFound wait for a forced
 * symbol; after that a tween drives `y` and `cellsToStop` limits the advances. OnAllHoldersStopped
 * settles the column and hands its holders to the rows. OnRefreshLayout must come before Validate,
 * which works on the strip and holders it creates.
 */
#include "game/slots/reels/reel.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/random.h"
#include "engine/widgets/layout_groups.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/reels/row.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {

REGISTER(Reel)

float Reel::spacing() const { return std::max(slot->layoutRow->cellSize.y, 1.0f); }

// The strip wraps at both ends: with ten symbols, 9 is followed by 0 and, when inverted, 0 or the
// initial -1 by 9.
int Reel::nextSymbol() const {
    if (!slot->config.reel.invertSymbolDirection) return GetNormalizedIndex(lastSymbol + 1);
    return lastSymbol > 0 ? lastSymbol - 1 : stripLength() - 1;
}

void Reel::OnRefreshLayout(CustomSlot& machine, int reelIndex) {
    slot = machine;
    index = reelIndex;
    symbols.assign(machine.config.reel.symbolsPerReel, nullptr);
    holders.clear();
    Util::DestroyChildren<SymbolHolder>(*this);
    for (int row = 0; row < machine.config.totalRows(); ++row) {
        SymbolHolder& holder = Util::InstantiateAt(machine.skin->symbolHolder, transform());
        holder.OnRefreshLayout(*this, row);
        holders.push_back(holder);
    }
}

void Reel::Validate(CustomSlot& machine) {
    slot = machine;
    // Empty cells are filled first, because ValidateMultiRow reads the size of whatever symbol it
    // meets.
    for (Ref<Symbol>& cell : symbols) {
        if (!cell) cell = machine.skin->defaultSymbol;
    }
    const int start = machine.config.reel.initialReelPosition;
    // One less than the wanted index, as the bottom holder takes the next one: a setting of 3
    // stores 2, and 3 appears unless the direction is inverted. Zero leaves `lastSymbol` alone.
    if (start > 0) lastSymbol = GetNormalizedIndex(start) - 1;
    if (start < 0) lastSymbol = Random::Range(0, stripLength());
    ValidateMultiRow();
    FillColumn();
    RefreshRows();
}

void Reel::ValidateMultiRow() {
    bool followsMultiRow = false;
    for (int i = 0; i < stripLength();) {
        const Ref<Symbol> symbol = symbols[i];
        // A run starts at cell 1 at the earliest and ends before the last cell, so two runs cannot
        // meet across the seam. On a strip of ten, a symbol of three rows fits at 6 (3 < 4) but
        // not at 7 (3 < 3).
        const bool fits = i > 0 && symbol->rowSize < stripLength() - i && !followsMultiRow;
        followsMultiRow = symbol->isMRS() && fits;
        if (followsMultiRow) {
            std::fill_n(symbols.begin() + i, symbol->rowSize, symbol);
            i += symbol->rowSize;
        } else {
            if (symbol->isMRS()) symbols[i] = slot->symbolManager->GetRandomSymbol(true);
            ++i;
        }
    }
}

void Reel::FillColumn() {
    // From the bottom up, since the next symbol always enters above the last one, and a multi-row
    // image depends on the holder below it.
    for (int position = static_cast<int>(holders.size()) - 1; position >= 0; --position) {
        holders[position]->SetNextItem();
        RefreshMultiRowImage(position);
    }
}

void Reel::Spin() {
    slot->callbacks.onReelStart.Invoke({this});
    const SlotMode& mode = slot->currentMode();
    speed = y = nextY = 0;
    tweenAccel = TweenField(*this, &Reel::speed, mode.reelMaxSpeed, mode.reelAccelerateTime);
    tweenAccel.SetEase(mode.reelAccelerateEase);
    if (slot->config.reel.randomizeIndexWhenSpinning) {
        // The jump along the strip waits for full speed, and refills the whole column so that
        // neighbouring holders still show neighbouring symbols.
        tweenAccel.OnComplete([this] {
            lastSymbol = Random::Range(0, stripLength());
            FillColumn();
        });
    }
    isSpinning = spinHolders = true;
}

void Reel::Update() {
    if (!isSpinning) return;
    // More than a lap in one frame would show nothing new, and take without end at an absurd speed.
    if (spinHolders) y += std::min(speed * Clock::deltaTime(), spacing() * static_cast<float>(stripLength()));
    // With cells of 100, `nextY` at 300 and `y` at 520, two holders go to the top and `nextY` ends
    // at 500.
    while (y >= nextY + spacing() && (spinHolders || cellsToStop > 0)) {
        AdvanceReel();
        // After every cell, as one look a frame could skip the wanted one on every lap.
        StopIfFound();
    }
    RefreshHolderPositions();
}

void Reel::AdvanceReel() {
    nextY += spacing();
    if (!spinHolders) --cellsToStop;
    // The bottom holder becomes the first: a, b, c, d turns into d, a, b, c.
    std::rotate(holders.begin(), holders.end() - 1, holders.end());
    holders.front()->SetNextItem();
    RefreshMultiRowImage(0);
}

void Reel::Stop() {
    // Calls at rest or during a running stop have no effect.
    if (!spinHolders) return;
    if (!manipulation) return BeginStop(true);
    isSearchingForSymbol = true;
    StopIfFound();
}

void Reel::StopAt(Ref<Symbol> desiredSymbol, int rowOffset) {
    SetManipulation(desiredSymbol, 0, rowOffset);
    Stop();
}

void Reel::StopAt(int desiredSymbolIndex, int rowOffset) {
    SetManipulation(nullptr, desiredSymbolIndex, rowOffset);
    Stop();
}

void Reel::SetManipulation(Ref<Symbol> desiredSymbol, int desiredIndex, int rowOffset) {
    // BeginStop does not clear this, so later stops look for the same target until it is replaced
    // or cleared.
    manipulation = {rowOffset, desiredIndex, desiredSymbol};
}

int Reel::GetStopDistance() const {
    // A forced symbol must be in the column already, so the stop cannot be longer than the hidden rows above.
    const int longest = manipulation ? slot->config.hiddenTopRows : static_cast<int>(slot->rows.size());
    // A setting of 1 moves two cells, or one when a forced stop has a single hidden top row. The
    // saturating sum keeps a huge setting from overflowing before the clamp.
    return Clamp(SaturatingAdd(slot->currentMode().reelStopDistance, 1), 0, longest);
}

void Reel::StopIfFound() {
    if (!isSearchingForSymbol || !manipulation) return;
    // The offset comes from whoever forces the stop, and may be far outside the column.
    const std::int64_t position =
        std::int64_t{slot->config.hiddenTopRows} + manipulation->rowOffset - GetStopDistance();
    // Tests the cell that lies the stop distance above the target: with two hidden top rows,
    // offset 1 and distance 2 it is holder 1, which two advances bring to 3.
    const SymbolHolder& holder = *holders[std::clamp<std::int64_t>(position, 0, std::ssize(holders) - 1)];
    const Ref<Symbol> wanted = manipulation->symbol;
    if (wanted ? holder.symbol() != wanted : holder.symbolIndex != manipulation->index) return;
    // The frame may have carried the strip further than this cell.
    y = nextY + std::fmod(y - nextY, spacing());
    // No extra cell here, as it would carry the wanted symbol past its row.
    BeginStop(false);
}

void Reel::BeginStop(bool smoothenDistance) {
    isSearchingForSymbol = spinHolders = false;
    // Ended before the speed is cleared, so that the tween cannot raise it again.
    tweenAccel.Kill();
    speed = 0;
    // A reel more than half a cell on its way takes one cell more, which evens out the travel:
    // with cells of 100 and a distance of 2, it still moves 160 from 40 but 240 from 60.
    cellsToStop = GetStopDistance() + (smoothenDistance && y - nextY > spacing() / 2 ? 1 : 0);

    const SlotMode& mode = slot->currentMode();
    // The target is fixed here, while AdvanceReel goes on raising `nextY` during the stop.
    TweenField(*this, &Reel::y, nextY + spacing() * static_cast<float>(cellsToStop), mode.reelStopTime)
        .SetEase(mode.reelStopEase)
        .OnComplete([this] { OnAllHoldersStopped(); });
    // Listeners hear of the stop as it begins, not when the reel is at rest.
    slot->callbacks.onReelStop.Invoke({this});
}

void Reel::OnAllHoldersStopped() {
    while (cellsToStop > 0) AdvanceReel();
    // Removes what easing or rounding has left over, so that the top holder rests at exactly 0.
    y = nextY;
    RefreshHolderPositions();
    isSpinning = false;
    // Each advance changes which holder stands at which height, so the rows are brought up to date
    // once the order is final.
    RefreshRows();
}

void Reel::TakeBack(SymbolHolder& holder) {
    holder.transform().SetParent(transform());
    holder.transform().SetLocalScale(Vector3(1));
    RefreshHolderPositions();
}

void Reel::RefreshHolderPositions() {
    const float cell = spacing();
    // When `y` is 20 past `nextY`, the top holder stands at -20 and the others follow one cell
    // apart.
    float position = nextY - y;
    for (Ref<SymbolHolder> holder : holders) {
        holder->SetY(position);
        position -= cell;
    }
}

void Reel::RefreshHolders() {
    for (Ref<SymbolHolder> holder : holders) holder->RefreshImage();
    // Upward again, because LinkTo copies the link of the holder below, which must be final by
    // then.
    for (int position = static_cast<int>(holders.size()) - 1; position >= 0; --position) RefreshMultiRowImage(position);
}

void Reel::RefreshRows() {
    for (std::size_t row = 0; row < holders.size(); ++row) slot->rows.at(row)->holders.at(index) = holders[row];
}

void Reel::RefreshMultiRowImage(int position) {
    SymbolHolder& holder = *holders[position];
    // Back to one row first, which also undoes a link left from an earlier symbol.
    holder.ShowOver(1);
    const Ref<Symbol> symbol = holder.symbol();
    if (!symbol || !symbol->isMRS() || position + 1 == std::ssize(holders)) return;

    const SymbolHolder& below = *holders[position + 1];
    if (below.symbol() == symbol) {
        // For a symbol of three rows at positions 1 to 3, holder 3 draws it and both 2 and 1 end
        // up linked to 3.
        holder.LinkTo(below);
    } else {
        holder.ShowOver(symbol->rowSize);
    }
}

int Reel::GetNormalizedIndex(int stripIndex) const {
    const int length = std::max(stripLength(), 1);
    // The second step lifts negative remainders: with ten symbols, -1 becomes 9 and 12 becomes 2.
    // An empty strip counts as length 1, which avoids a division by zero.
    return (stripIndex % length + length) % length;
}

void Reel::SwapSymbolAt(int stripIndex, Ref<Symbol> symbol) {
    symbols.at(GetNormalizedIndex(stripIndex)) = symbol;
    RefreshHolders();
}

int Reel::GetTopSymbolIndex() const {
    for (Ref<Row> row : slot->rows) {
        if (!row->isHiddenRow()) return row->holders.at(index)->symbolIndex;
    }
    return -1;
}

}  // namespace reef
