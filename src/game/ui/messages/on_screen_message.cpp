#include "game/ui/messages/on_screen_message.h"

#include "engine/animation/animator.h"
#include "engine/widgets/text.h"

namespace reef {

REGISTER(OnScreenMessage)

void OnScreenMessage::SetMessage(const std::string& message) { messageTextField->text = message; }

void OnScreenMessage::Created() {
    messageTextField = GetComponent<Text>();
    anim = GetComponent<Animation>();
    // Held back until whoever made the message has set its text and colour.
    if (anim) anim->SetEnabled(false);
}

void OnScreenMessage::Started() {
    if (anim) anim->SetEnabled(true);
}

void OnScreenMessage::Update() {
    if (anim && anim->enabled() && !anim->isPlaying()) Destroy(gameObject());
}

}  // namespace reef
