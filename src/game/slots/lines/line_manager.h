#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace reef {

class CustomSlot;
class DataCheck;
class Line;
struct SlotConfig;

/// The parent of a machine's pay lines, which knows how many of them are being played.
class LineManager : public Component {
public:
    Ref<CustomSlot> slot;
    /// Lines to make when there are none below the manager, each as its visible row on every reel.
    std::vector<std::vector<int>> payLines;
    /// Makes a line for every combination of rows in their place.
    bool isWayGame = false;
    Gradient gradientColor;
    bool drawGizmo = true;
    bool autoNameGameobject = true;
    bool autoSetTextNumber = true;
    bool incrementTextNumber = true;
    Color gizmoColor{0, 1, 0.5f, 1};

    /// By `order`.
    std::vector<Ref<Line>> lines;
    /// The number of active lines, which are the first ones.
    int currentIndex = 0;
    /// The chains that the alternative-line check has let through in this round, each as the rows of its holders.
    std::vector<std::span<const int>> allHitHolders;

    int activeLines() const { return currentIndex; }
    int lineCount() const { return static_cast<int>(lines.size()); }

    void Validate(CustomSlot& machine);
    /// Refuses a row of `payLines` that is not on the machine, and a pay line without a row for each reel.
    void CheckPayLines(const SlotConfig& config, const DataCheck& check) const;
    /// Refused outside the lines and, without `force`, while the machine is busy.
    bool SwitchLine(int index, bool enable, bool instant = false, bool force = false);
    /// Sets the number of active lines whether or not the single switches are accepted.
    void SwitchAllLines(bool enable, bool instant = false, bool force = false);
    void EnableAllLines(bool instant = false) { SwitchAllLines(true, instant); }
    void DisableAllLines() { SwitchAllLines(false); }
    bool EnableNextLine() { return SwitchLine(currentIndex, true); }
    bool DisableCurrentLine() { return SwitchLine(currentIndex - 1, false); }
    /// Changes only how the lines look; without `enable`, each shows its own state.
    void EffectSwitchAllLines(std::optional<bool> enable, bool instant);

    void OnStartRound();
    void OnRefreshLayout();
    void CreateLinesForWayGame();

    DESCRIBE(LineManager,
             FIELDS(slot, payLines, isWayGame, gradientColor, drawGizmo, autoNameGameobject, autoSetTextNumber,
                    incrementTextNumber, gizmoColor),
             STATE(lines, currentIndex), PROPERTIES(activeLines),
             OPERATIONS(SwitchLine, SwitchAllLines, EnableAllLines, DisableAllLines, EnableNextLine,
                        DisableCurrentLine),
             FILLED(payLines))

private:
    struct Fault {
        std::string path;
        std::string problem;
    };

    std::optional<Fault> FindPayLineFault(const SlotConfig& config) const;
    void CreateMissingLines();
    Line& CreateLine(int order, const std::vector<int>& rows);
};

}  // namespace reef
