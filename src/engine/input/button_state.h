#pragma once

namespace reef {

/// A key or a button in this frame.
class ButtonState {
public:
    bool held() const { return isHeld; }
    bool wentDown() const { return isHeld && !wasHeld; }
    bool wentUp() const { return !isHeld && wasHeld; }

    void BeginFrame() { wasHeld = isHeld; }

    /// Refuses to undo a change made in this frame, which nobody would get to see.
    bool TrySet(bool held) {
        if (held != isHeld && isHeld != wasHeld) return false;
        isHeld = held;
        return true;
    }

private:
    bool isHeld = false;
    bool wasHeld = false;
};

}  // namespace reef
