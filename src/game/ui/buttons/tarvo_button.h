#pragma once

#include "engine/widgets/button.h"

namespace reef {

/// A button that shows its state on every graphic of its object and below.
class TarvoButton : public Button {
public:
    /// Collected on first use.
    const std::vector<Ref<Graphic>>& Graphics();
    void ColorTween(Color color, bool instant);

    DESCRIBE(TarvoButton, STATE(m_graphics), OPERATIONS(ColorTween))

private:
    void DoStateTransition(SelectionState state, bool instant) override;

    std::vector<Ref<Graphic>> m_graphics;
};

}  // namespace reef
