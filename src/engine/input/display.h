#pragma once

#include <set>

namespace reef {

/// What the game is shown on, and what it asks of that: `Service<Display>()`. A `Window` keeps the facts up to
/// date and carries out the wishes; without one they stay as they were set. The size is the `Screen`'s.
struct Display {
    /// In hertz.
    int refreshRate = 60;
    int displayCount = 1;

    /// Frames a second; 0 or less for as many as the application allows.
    int targetFrameRate = 0;
    /// How many refreshes of the display each frame waits for; 0 for none.
    int vSyncCount = 1;
    bool neverSleep = false;
    /// A locked cursor is hidden and stays where it is, while the mouse goes on reporting movement.
    bool isCursorLocked = false;
    bool isCursorVisible = true;
    std::set<int> activeDisplays{0};

    /// Does nothing for a display that is not connected.
    void ActivateDisplay(int index) {
        if (index >= 0 && index < displayCount) activeDisplays.insert(index);
    }
    /// The second one, where there is one, and then the first.
    void ActivateBoth() {
        ActivateDisplay(1);
        ActivateDisplay(0);
    }
};

}  // namespace reef
