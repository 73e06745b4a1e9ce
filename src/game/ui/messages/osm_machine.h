#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace reef {

class Canvas;
class Material;

/// Shows the queued on-screen messages one after another, in real time.
class OSMMachine : public Component {
public:
    enum class OSMType { DISCOVERY, NOTICE, PICKUP, WARNING };

    /// A message that waits its turn.
    struct OSMInstance {
        std::string message;
        Color color;
        AssetRef<Material> material;
    };

    Ref<Canvas> targetCanvas;
    /// A text with an `OnScreenMessage`.
    Ref<GameObject> OSMPrefab;
    float spawnDelay = 0.2f;
    Color noticeColor{1, 0.92156863f, 0.015686275f};
    Color warningColor = Color::red;
    Color discoveryColor{0.5f, 0, 1, 1.5f};

    /// Queues a message, with the alpha of the template's text. It is dropped while there has never been a machine.
    static void NewOSM(std::string message, Color color, AssetRef<Material> material = nullptr);
    /// Takes the alpha from the text of `prefab` instead.
    void NewOSM(std::string message, Ref<GameObject> prefab, Color color);
    /// Oldest first. It outlives a machine; the next one empties it.
    static const std::deque<OSMInstance>& OSMQueue();

    DESCRIBE(OSMMachine, FIELDS(targetCanvas, OSMPrefab, spawnDelay, noticeColor, warningColor, discoveryColor),
             AT_LEAST(spawnDelay, 0))

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;

    Routine PumpQueue();
    void Show(const OSMInstance& entry);

    Task pump;
};

}  // namespace reef
