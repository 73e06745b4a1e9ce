/*
 * Creates the pay lines, keeps them sorted and switches them on and off. Validate makes lines only
 * when the object has none among its children, either from payLines or, for a way game, one for
 * each combination of rows. It then collects them from the children and has each work out its
 * path. An index passed to SwitchLine is a place in that sorted list, and currentIndex follows the
 * latest switch.
 */
#include "game/slots/lines/line_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/data_check.h"
#include "engine/scene/data_files.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/lines/line.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"

namespace reef {
namespace {

// Writes the form that Line::SetPaths reads back: rows 1,2,1 become "1,-1", to be followed from
// row 1. A single reel has no steps and gives "0".
std::string StepsBetween(const std::vector<int>& rows) {
    std::vector<std::string> steps;
    for (std::size_t i = 1; i < rows.size(); ++i) steps.push_back(std::to_string(rows[i] - rows[i - 1]));
    return steps.empty() ? "0" : Join(steps, ",");
}

/// Counts up the rows of the second reel fastest and those of the first slowest. Returns false after the last.
bool NextCombination(std::vector<int>& rows, int rowCount) {
    // The modulo visits the first reel last. Three reels of two rows run 000, 010, 001, 011, 100,
    // so all ways that start on the same row follow one another.
    for (std::size_t i = 1; i <= rows.size(); ++i) {
        int& row = rows[i % rows.size()];
        if (++row < rowCount) return true;
        row = 0;
    }
    return false;
}

}  // namespace

REGISTER(LineManager)

void LineManager::Validate(CustomSlot& machine) {
    slot = machine;
    // Inactive lines count too, so a line that is merely hidden does not cause a second set to be
    // made.
    if (!GetComponentInChildren<Line>(Inactive::Include)) CreateMissingLines();
    lines = GetComponentsInChildren<Line>(Inactive::Include);
    // Lines with the same order keep the sequence in which they were found.
    std::ranges::stable_sort(lines, {}, [](Ref<Line> line) { return line->order; });
    for (Ref<Line> line : lines) line->Validate(*this);
}

void LineManager::CheckPayLines(const SlotConfig& config, const DataCheck& check) const {
    if (const std::optional<Fault> fault = FindPayLineFault(config)) check.Refuse(*this, fault->path, fault->problem);
}

std::optional<LineManager::Fault> LineManager::FindPayLineFault(const SlotConfig& config) const {
    const int reels = config.reel.reelLength;
    for (int line = 0; line < std::ssize(payLines); ++line) {
        const std::vector<int>& rows = payLines[line];
        // The length is settled first, so that rows[reel] below stays in range.
        if (std::ssize(rows) != reels) {
            return Fault{
                fmt::format("payLines.{}", line),
                fmt::format("pay line {} gives {} rows, but the machine has {} reels", line + 1, rows.size(), reels)};
        }
        for (int reel = 0; reel < reels; ++reel) {
            if (rows[reel] >= 0 && rows[reel] < config.rows) continue;
            return Fault{fmt::format("payLines.{}.{}", line, reel),
                         fmt::format("pay line {} has row {} on reel {}, but the machine's rows are 0 to {}", line + 1,
                                     rows[reel], reel + 1, config.rows - 1)};
        }
    }
    return std::nullopt;
}

void LineManager::CreateMissingLines() {
    if (isWayGame) return CreateLinesForWayGame();
    // The same search as in CheckPayLines, but here a fault throws, before any line has been
    // created.
    if (const std::optional<Fault> fault = FindPayLineFault(slot->config)) throw DataError(fault->problem);
    for (int order = 0; order < std::ssize(payLines); ++order) CreateLine(order, payLines[order]);
}

void LineManager::CreateLinesForWayGame() {
    constexpr double kMostWays = 8000;
    const int reels = slot->config.reel.reelLength;
    // 3 rows on 5 reels make 243 ways, well within the limit. Taking at least 2 rows bounds the
    // reels of a one-row machine as well, whose power would stay 1: 2 to the 12th is 4096, but to
    // the 13th 8192.
    if (reels < 1 || std::pow(std::max(slot->config.rows, 2), reels) > kMostWays) {
        throw DataError("the machine has no ways, or too many");
    }
    Util::DestroyChildren(*this);
    lines.clear();
    // The recorded chains came from the lines just destroyed, so they go too.
    allHitHolders.clear();
    std::vector<int> rows(reels);
    int order = 0;
    // The first combination is all zeros, so a line is made before counting on.
    do {
        const Line& line = CreateLine(order++, rows);
        if (line.image) line.image->SetEnabled(false);
        if (line.textIndex) line.textIndex->SetEnabled(false);
    } while (NextCombination(rows, slot->config.rows));
}

Line& LineManager::CreateLine(int order, const std::vector<int>& rows) {
    // The new line is not added to `lines` and has no paths yet; Validate sees to both.
    Line& line = Util::InstantiateAt(slot->skin->line, transform());
    line.order = order;
    line.row = rows.at(0);
    line._path = StepsBetween(rows);
    const std::string number = std::to_string(incrementTextNumber ? order + 1 : order);
    if (autoNameGameobject) line.gameObject().name = "Line " + number;
    if (autoSetTextNumber && line.textIndex) line.textIndex->text = number;
    return line;
}

bool LineManager::SwitchLine(int index, bool enable, bool instant, bool force) {
    if (index < 0 || index >= lineCount()) return false;
    const bool isBetweenSpins = slot->state == CustomSlot::State::NotStarted || slot->state == CustomSlot::State::Idle;
    // `force` passes over the state and the lock, but not over the range check above.
    if (!force && (!isBetweenSpins || slot->isLocked())) return false;

    Line& line = *lines[index];
    if (slot->debug.alwaysMaxLines) enable = true;
    if (index == 0 && slot->config.firstLineAlwaysActive) {
        // A first line that is already on counts as unchanged: no effect, no callback, and
        // currentIndex stays.
        if (line.isLineEnabled) return false;
        enable = true;
    }
    line.SwitchLine(enable, instant);
    // Switching on index 4 gives 5 and switching it off gives 4, which is the number of active
    // lines as long as they are switched in order.
    currentIndex = enable ? index + 1 : index;
    slot->callbacks.onLineSwitch.Invoke({line});
    return true;
}

void LineManager::SwitchAllLines(bool enable, bool instant, bool force) {
    // Goes up when switching on and down when switching off, so that lines change in the order
    // that currentIndex assumes.
    for (int i = 0; i < lineCount(); ++i) SwitchLine(enable ? i : lineCount() - 1 - i, enable, instant, force);
    currentIndex = enable ? lineCount() : slot->config.firstLineAlwaysActive ? 1 : 0;
}

void LineManager::EffectSwitchAllLines(std::optional<bool> enable, bool instant) {
    // Touches neither isLineEnabled nor currentIndex, so a look can be shown for a while and then
    // taken back by a call without `enable`.
    for (Ref<Line> line : lines) line->EffectSwitchLine(enable, instant);
}

void LineManager::OnStartRound() {
    for (Ref<Line> line : lines) line->OnStartRound();
}

void LineManager::OnRefreshLayout() {
    // Without an offset, SetPaths takes the machine's current hiddenTopRows.
    for (Ref<Line> line : lines) line->SetPaths();
}

}  // namespace reef
