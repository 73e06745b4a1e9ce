#pragma once

#include "engine/scene/component.h"

namespace reef {

class Canvas;
class Image;
class Sprite;
class Text;

/// Switches between the demonstration machines, and shows the frame rate.
class DemoMenu : public Component {
public:
    struct DemoCanvas {
        Ref<Canvas> canvas;

        DESCRIBE(DemoCanvas, FIELDS(canvas))
    };

    std::vector<DemoCanvas> list;
    Ref<Transform> menu;
    Ref<Image> imageLanguage;
    AssetRef<Sprite> spriteEN;
    AssetRef<Sprite> spriteJP;
    Ref<Text> textFPS;
    bool showFPS = false;
    /// Seconds between two readings of the frame rate.
    float frequency = 1;

    DemoCanvas current;
    int FramesPerSec = 0;

    void ToggleMenu();
    void ToggleLanguage();
    void SwitchSlot(int index);

    DESCRIBE(DemoMenu, FIELDS(list, menu, imageLanguage, spriteEN, spriteJP, textFPS, showFPS, frequency),
             AT_LEAST(frequency, 0), STATE(current, FramesPerSec), OPERATIONS(ToggleMenu, ToggleLanguage, SwitchSlot))

private:
    void Created() override;

    Routine FPS();
};

}  // namespace reef
