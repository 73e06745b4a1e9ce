#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace reef {

class CanvasGroup;
class CustomSlot;
class HitInfo;
class Image;
class LineManager;
class SymbolHolder;
class Text;

/// A pay line: a path of rows from the first reel to the last, and the marker that stands for it.
class Line : public Component {
public:
    /// How a path goes on when its steps run out: level, with the last step, from the start, or back the way it came.
    enum class LoopMode { Stay, Continue, Loop, PingPong };

    int order = 0;
    /// The visible row on the first reel; 0 is the top one.
    int row = 0;
    /// The steps in rows from each reel to the next, as "1,1,-1".
    std::string _path = "0";
    LoopMode pathLoopMode = LoopMode::Stay;
    Ref<Image> image;
    Ref<CanvasGroup> cg;
    Ref<Text> textIndex;
    Ref<LineManager> lineManager;

    /// Its row on each reel, hidden rows counted.
    std::vector<int> paths;
    std::shared_ptr<HitInfo> hitInfo;
    bool isLineEnabled = false;

    CustomSlot& slot() const;
    float gradientPosition() const;
    Color gradientColor() const;

    void Validate(LineManager& manager);
    /// `offset` is the number of the first visible row: the machine's own unless given.
    void SetPaths(std::optional<int> offset = {});
    /// As far as the path stays in the visible rows.
    std::vector<Ref<SymbolHolder>> GetHoldersOnPath() const;
    void SwitchLine(bool enable, bool instant);
    virtual void OnStartRound();
    /// Readies it for the simulator, which plays every line and has no hidden rows.
    void OnGenInit();

    /// Changes only its look; without `enable` it shows its own state.
    virtual void EffectSwitchLine(std::optional<bool> enable, bool instant);
    /// A glowing trail over the reels, which fades in and out.
    virtual Tween DrawPath(float duration, Ease ease);
    virtual Tween HighlightLineIcon(float duration, Ease ease);

    DESCRIBE(Line, FIELDS(order, row, _path, pathLoopMode, image, cg, textIndex, lineManager),
             STATE(paths, isLineEnabled))

private:
    /// The marker's own colour, noted before any effect has touched it.
    std::optional<Color> startColor;
};

}  // namespace reef
