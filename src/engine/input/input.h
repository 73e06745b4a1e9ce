#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/input/controls.h"
#include "engine/input/devices.h"

namespace reef {

/// What the player is doing: the devices, and on top of them the named axes and buttons of
/// assets/definitions/controls.yaml. `Service<Input>()` needs no window: tests `Push` events to it.
///
/// A name that is not defined is logged once and reads as at rest; so does an empty one, silently.
class Input : public Devices {
public:
    Input();

    float axis(std::string_view name);
    ButtonState button(std::string_view name);

    /// For on-screen controls. Holds until it is set again.
    void SetVirtualAxis(std::string_view name, float value);
    /// For on-screen controls. Shows from the next frame on, and for one frame at least.
    void SetVirtualButton(std::string_view name, bool held);

    /// Null for a name that is not defined.
    const InputAxis* FindAxis(std::string_view name) const;
    const InputButton* FindButton(std::string_view name) const;

private:
    struct Axis {
        std::shared_ptr<const InputAxis> definition;
        float fromKeys = 0;
        float fromScreen = 0;
    };
    struct Button {
        std::shared_ptr<const InputButton> definition;
        ButtonState state;
        bool isHeldOnScreen = false;
        bool wasPressedOnScreen = false;
    };

    void ReadFrame();
    void FollowKeys(Axis& axis) const;
    void Refresh(Button& button) const;
    bool IsAnyHeld(const std::vector<Key>& keys) const;
    float PadValue(const InputAxis& axis) const;
    float MouseValue(const InputAxis& axis) const;

    std::map<std::string, Axis, std::less<>> axes;
    std::map<std::string, Button, std::less<>> buttons;
};

/// The text that was last copied: `Service<Clipboard>()`. With a window it is the desktop's.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string text() const { return text_; }
    virtual void SetText(const std::string& text) { text_ = text; }

private:
    std::string text_;
};

}  // namespace reef
