/*
 * Registers two holders of effect settings, one of which finds its Text on creation.
 */
#include "game/ui/widgets/effect_settings.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(RichTextGlowTransition, FadeInOut)

void RichTextGlowTransition::Created() { text = GetComponent<Text>(); }

}  // namespace reef
