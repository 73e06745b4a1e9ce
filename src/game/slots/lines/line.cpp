/*
 * Turns a starting row and a string of steps into one row for each reel, and draws the line's
 * marker and trail. Validate must come first, as it sets the manager through which slot() reaches
 * the config. SetPaths then fills `paths`, which GetHoldersOnPath, DrawPath and the hit check
 * read. Each round gets its own HitInfo, and switching a line changes its look separately from its
 * state.
 */
#include "game/slots/lines/line.h"

#include <algorithm>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "game/slots/effects/flash.h"
#include "game/slots/effects/sg_line_renderer.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/lines/hit_info.h"
#include "game/slots/lines/line_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/reels/row.h"

namespace reef {
namespace {

constexpr float kDisabledAlpha = 0.5f;
constexpr float kDisableFadeTime = 0.3f;

/// The step that follows reel `reel`.
int StepAfter(int reel, const std::vector<int>& steps, Line::LoopMode mode) {
    const int count = static_cast<int>(steps.size());
    if (reel < count) return steps[reel];
    switch (mode) {
        case Line::LoopMode::Continue: return steps.back();
        case Line::LoopMode::Loop: return steps[reel % count];
        // Every second pass runs backwards with the signs turned: steps 1,2 go on as -2,-1 and
        // then 1,2 again, so the path returns to its starting row after each pair of passes.
        case Line::LoopMode::PingPong:
            return reel / count % 2 == 0 ? steps[reel % count] : -steps[count - 1 - reel % count];
        case Line::LoopMode::Stay: break;
    }
    return 0;
}

}  // namespace

REGISTER(Line)

CustomSlot& Line::slot() const { return *lineManager->slot; }

float Line::gradientPosition() const {
    // The extra 1 keeps the divisor above zero and the last line short of the gradient's end: with
    // 9 lines, order 5 gives 0.5.
    return static_cast<float>(order) / static_cast<float>(lineManager->lineCount() + 1);
}

Color Line::gradientColor() const { return lineManager->gradientColor.Evaluate(gradientPosition()); }

void Line::Validate(LineManager& manager) {
    lineManager = manager;
    // Noted just once, so a later Validate cannot take a colour that an effect has left on the
    // marker.
    if (image && !startColor) startColor = image->color;
    SetPaths();
}

void Line::SetPaths(std::optional<int> offset) {
    const SlotConfig& config = slot().config;
    const std::vector<int> steps = Util::StringToInts(_path).value_or(std::vector{0});
    // With row 1, one hidden top row and steps 1,-1 in Stay mode, five reels get 2,3,2,2,2. Steps
    // that cannot be parsed give a level path. Sums saturate instead of overflowing, and a row
    // outside the machine is kept here for the readers of `paths` to reject.
    int current = SaturatingAdd(row, offset.value_or(config.hiddenTopRows));
    paths.clear();
    for (int reel = 0; reel < config.reel.reelLength; ++reel) {
        paths.push_back(current);
        current = SaturatingAdd(current, StepAfter(reel, steps, pathLoopMode));
    }
}

std::vector<Ref<SymbolHolder>> Line::GetHoldersOnPath() const {
    std::vector<Ref<SymbolHolder>> holders;
    for (std::size_t reel = 0; reel < std::min(paths.size(), slot().reels.size()); ++reel) {
        // Stops at the first bad row instead of skipping it, so that an index in the result is
        // still the reel's number.
        if (!slot().config.isRowValid(paths[reel])) break;
        holders.push_back(slot().rows.at(paths[reel])->holders.at(reel));
    }
    return holders;
}

void Line::SwitchLine(bool enable, bool instant) {
    // Runs before the flag changes, so the effect still finds the old state in isLineEnabled; the
    // new one is passed as `enable`.
    EffectSwitchLine(enable, instant);
    isLineEnabled = enable;
}

// A new object leaves results still held from the last round untouched. The symbol is null because
// the chain decides it.
void Line::OnStartRound() { hitInfo = std::make_shared<HitInfo>(slot(), this, nullptr); }

void Line::OnGenInit() {
    SetPaths(0);
    isLineEnabled = true;
    OnStartRound();
}

void Line::EffectSwitchLine(std::optional<bool> enable, bool instant) {
    if (image && startColor) {
        // A flash that was still running would go on writing over the restored colour.
        CompleteTweens(*image);
        image->color = startColor->WithAlpha(1);
    }
    const bool isShown = enable.value_or(isLineEnabled);
    if (cg) {
        // A fade that is still running would dim a line that has been switched on again.
        KillTweens(*cg);
        // Only switching off without `instant` fades; a line that is switched on shows at full
        // strength at once.
        if (isShown || instant) {
            cg->alpha = isShown ? 1 : kDisabledAlpha;
        } else {
            TweenField(*cg, &CanvasGroup::alpha, kDisabledAlpha, kDisableFadeTime);
        }
    }
    if (isShown && !instant) slot().effects.lineSwitchEffect.Play(*this);
}

Tween Line::HighlightLineIcon(float duration, Ease ease) {
    return image ? Flash(*image, gradientColor(), duration, ease) : Util::Tween(*this, duration);
}

Tween Line::DrawPath(float duration, Ease ease) {
    CustomSlot& machine = slot();
    if (!machine.skin->lineTrail) return Util::Tween(*this, duration);

    SGLineRenderer& trail =
        Util::InstantiateAt(machine.skin->lineTrail, machine.mainScreen->transform(), machine.layoutRow->transform());
    const Vector2 cell = machine.layout.cellSize();
    trail.Points.clear();
    for (int reel = 0; reel < std::ssize(paths); ++reel) {
        // Aims at the middle of a cell, with y downwards negative: for cells of 150, row 1 on reel
        // 2 gives (375, -225).
        trail.Points.push_back(cell * (Vector2(reel, -paths[reel]) + Vector2(0.5f, -0.5f)));
    }
    trail.color = gradientColor().WithAlpha(0);
    // Out from under the screen's mask, and above the symbols that the hit lifts.
    trail.transform().SetParent(machine.transform().parent());
    return FlashAndDestroy(trail, gradientColor(), duration, ease);
}

}  // namespace reef
