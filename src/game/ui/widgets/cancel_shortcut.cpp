/*
 * Presses the object's own Button when Cancel goes down, and asks only in that frame whether the
 * object is in reach.
 */
#include "game/ui/widgets/cancel_shortcut.h"

#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer_queries.h"

namespace reef {

REGISTER(CancelShortcut)

void CancelShortcut::Update() {
    if (Service<Input>().button("Cancel").wentDown() && IsInReach(gameObject())) GetComponent<Button>()->Press();
}

}  // namespace reef
