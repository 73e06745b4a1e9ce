#pragma once

#include "engine/scene/component.h"

namespace reef {

class Button;

/// Fills the account panel from the signed-in user. The guest may only read it.
class PopulateAccountInfo : public Component {
public:
    /// The newest one.
    static inline Ref<PopulateAccountInfo> Instance;

    Ref<Button> updateAccountButton;

    void Populate();

    DESCRIBE(PopulateAccountInfo, FIELDS(updateAccountButton), OPERATIONS(Populate))

private:
    void Created() override { Instance = this; }
};

}  // namespace reef
