/*
 * Turns the size of a symbol and the counts in the machine's config into two grids and a screen,
 * then fills the grids with rows and reels copied from the skin. Build throws DataError on input
 * it cannot use, while Refresh returns quietly when a new shape cannot be built. Both size first
 * and create afterwards. The rows, reels and grids belong to the machine that `slot` refers to.
 */
#include "game/slots/layout/slot_layouter.h"

#include "engine/scene/data_files.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/rect_transform.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/reels/reel.h"
#include "game/slots/reels/row.h"
#include "game/slots/reels/symbol_holder.h"
#include "game/slots/symbols/symbol.h"
#include "game/slots/symbols/symbol_manager.h"

namespace reef {
namespace {

// Sets no lower bound for symbolsPerReel; CanFillColumns adds it, as that bound depends on the
// total of rows.
bool HasSaneSize(const SlotConfig& config) {
    constexpr int kMostCells = SlotConfig::kMostCells;
    constexpr int kLongestStrip = SlotConfig::kLongestStrip;
    const auto isBetween = [](int count, int least, int most) { return count >= least && count <= most; };
    return isBetween(config.reel.reelLength, 1, kMostCells) && isBetween(config.rows, 1, kMostCells) &&
           isBetween(config.hiddenTopRows, 0, kMostCells) && isBetween(config.hiddenBottomRows, 0, kMostCells) &&
           config.reel.symbolsPerReel <= kLongestStrip;
}

constexpr Vector2 kTopLeft{0, 1};

void PlaceGrid(const GridLayoutGroup& grid, Vector2 corner, Vector2 size) {
    RectTransform& rect = RectTransform::Of(grid);
    rect.anchor = {kTopLeft, kTopLeft};
    rect.pivot = kTopLeft;
    rect.size = size;
    rect.SetAnchoredPosition(corner);
}

}  // namespace

REGISTER(SlotLayouter)

void SlotLayouter::SetActiveLayout() const {
    if (!slot->config.advanced.disableHiddenRows) return;
    for (Ref<Row> row : slot->rows) {
        if (row->isHiddenRow()) row->gameObject().SetActive(false);
    }
}

void SlotLayouter::Build() const {
    // Every check comes before the first change, so a refused machine is not left half built.
    if (!slot->skin->defaultSymbol) throw DataError("the machine's skin has no default symbol");
    if (!HasSaneSize(slot->config)) throw DataError("the machine has too few or too many reels, rows or symbols");
    if (!CanFillColumns()) throw DataError("a strip must be at least as long as a reel's column");
    for (const Strip& strip : strips) {
        if (std::ssize(strip) == slot->config.reel.symbolsPerReel) continue;
        throw DataError(fmt::format("a strip has {} symbols, but symbolsPerReel is {}", strip.size(),
                                    slot->config.reel.symbolsPerReel));
    }
    SizeGrids();
    SizeScreen();
    CreateRowsAndReels(strips.empty() ? slot->symbolGen.MakeNewReels() : SymbolMap{strips});
}

void SlotLayouter::Refresh(bool rebuild) const {
    if (rebuild) {
        slot->Validate();
        // A shape that fails here leaves the old grids, rows and reels in place.
        if (!CanFillColumns()) return;
    }
    SizeGrids();
    SizeScreen();
    if (rebuild) {
        // The map is fetched before the call destroys the old reels. The lines then work out their
        // rows again, since hiddenTopRows or the number of reels may have changed.
        CreateRowsAndReels(slot->symbolManager->GetSymbolMap());
        slot->lineManager->OnRefreshLayout();
        slot->Validate();
    } else {
        for (Ref<Reel> reel : slot->reels) {
            reel->y = reel->nextY = 0;
            reel->RefreshHolders();
            reel->RefreshHolderPositions();
        }
    }
    SetActiveLayout();
}

bool SlotLayouter::CanFillColumns() const {
    const SlotConfig& config = slot->config;
    return HasSaneSize(config) && config.reel.symbolsPerReel >= config.totalRows();
}

void SlotLayouter::SizeGrids() const {
    const SlotConfig& config = slot->config;
    // With cells 150 high, one hidden top row and a top padding of 10, the corner's y is 150 - 10
    // = 140, so the first visible row starts 10 below the screen's top.
    const Vector2 rowSize = cellSize() * Vector2(config.reel.reelLength, 1);
    // The hidden rows above stand outside the screen.
    const Vector2 corner(paddingMainScreen.left,
                         rowSize.y * static_cast<float>(config.hiddenTopRows) - paddingMainScreen.top);

    GridLayoutGroup& reels = *slot->layoutReel;
    // Half the spacing goes on each outer edge, so that the reels fill whole cells: 3 symbols of
    // 150 with spacing 10 take 5 + 470 + 5 = 480, or 3 times 160.
    const Vector2 margin = glm::trunc(spacingSymbol / 2.0f);
    reels.cellSize = sizeSymbol;
    reels.spacing = spacingSymbol;
    reels.padding = {margin.x, margin.x, margin.y, margin.y};
    reels.columns = config.reel.reelLength;
    PlaceGrid(reels, corner, rowSize);

    GridLayoutGroup& rows = *slot->layoutRow;
    rows.cellSize = rowSize;
    rows.spacing = {};
    rows.columns = 1;
    PlaceGrid(rows, corner, rowSize * Vector2(1, config.totalRows()));
}

void SlotLayouter::SizeScreen() const {
    RectTransform& screen = *slot->mainScreen;
    // Counts config.rows and not totalRows(), so hidden rows get no room.
    screen.size = cellSize() * Vector2(slot->config.reel.reelLength, slot->config.rows) + paddingMainScreen.total();
    if (!linkLineManagerTransformToMainScreen) return;

    RectTransform& lines = RectTransform::Of(*slot->lineManager);
    // Anchor and pivot go first, since an anchored position is measured from them.
    lines.anchor = screen.anchor;
    lines.pivot = screen.pivot;
    lines.size = screen.size;
    lines.SetAnchoredPosition(screen.anchoredPosition());
}

void SlotLayouter::CreateRowsAndReels(const SymbolMap& map) const {
    CustomSlot& machine = *slot;
    // All rows exist before the first reel's OnRefreshLayout runs, and the map is applied once all
    // reels exist.
    Util::DestroyChildren<Row>(*machine.layoutRow);
    machine.rows.clear();
    for (int i = 0; i < machine.config.totalRows(); ++i) {
        machine.rows.push_back(Util::InstantiateAt(machine.skin->row, machine.layoutRow->transform()));
        machine.rows.back()->OnRefreshLayout(machine, i);
    }

    Util::DestroyChildren<Reel>(*machine.layoutReel);
    machine.reels.clear();
    for (int i = 0; i < machine.config.reel.reelLength; ++i) {
        machine.reels.push_back(Util::InstantiateAt(machine.skin->reel, machine.layoutReel->transform()));
        machine.reels.back()->OnRefreshLayout(machine, i);
    }
    machine.symbolManager->ApplySymbolMap(&map);
}

}  // namespace reef
