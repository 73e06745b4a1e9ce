#pragma once

#include "engine/scene/component.h"

namespace reef {

class Image;
class RectTransform;

/// Rolls the credits upward once their screen has faded in, and removes the screen at the end.
class CreditScroll : public Component {
public:
    static inline Ref<CreditScroll> Instance;

    Ref<GameObject> ProductionCreditsCanvas;
    /// The roll waits for as long as this is enabled.
    Ref<Image> FadeScreenImage;
    Ref<GameObject> ScrollPanel;
    float ScrollDelay = 0.25f;
    /// Layout units a second, in real time.
    float ScrollSpeed = 1;

    bool IsScrolling() const { return doScroll; }
    /// `delay` is in scaled time.
    Routine ExitCreditsButtonClick(float delay);
    void DestroyCreditCanvas() { Destroy(ProductionCreditsCanvas); }

    DESCRIBE(CreditScroll, FIELDS(ProductionCreditsCanvas, FadeScreenImage, ScrollPanel, ScrollDelay, ScrollSpeed),
             AT_LEAST(ScrollDelay, 0), AT_LEAST(ScrollSpeed, 0), PROPERTIES(IsScrolling),
             OPERATIONS(ExitCreditsButtonClick, DestroyCreditCanvas))

private:
    void Created() override;
    void Started() override;
    void Update() override;

    Routine ScrollAfterDelay();
    void Scroll();

    bool doScroll = false;
    Ref<RectTransform> panel;
    Task delayedStart;
};

/// Keeps the credits' panel a fixed number of times as tall as it is wide, and parks it below the screen.
class CreditScrollResizer : public Component {
public:
    int m_heightMultiplier = 4;

    Ref<RectTransform> MyRectTransform() const { return m_myRectTransform; }
    int HeightMultiplier() const { return m_heightMultiplier; }

    DESCRIBE(CreditScrollResizer, FIELDS(m_heightMultiplier), AT_LEAST(m_heightMultiplier, 0),
             STATE(updatingY, lastRectWidth))

private:
    void Enabled() override;
    void LateUpdate() override;

    Routine PlaceBelowScreen();

    Ref<RectTransform> m_myRectTransform;
    bool updatingY = false;
    float lastRectWidth = -1;
};

}  // namespace reef
