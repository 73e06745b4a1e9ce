/*
 * Colours texts over time: one component loops through a gradient in a routine, the other holds a
 * colour and then blends in Update, which doFade blocks during the hold.
 */
#include "game/ui/transitions/text_fades.h"

#include "engine/widgets/text.h"

namespace reef {

REGISTER(FadeCycleRichText, TextColorFade)

void FadeCycleRichText::Created() { text = GetComponent<Text>(); }

Routine FadeCycleRichText::Cycle() {
    co_await Seconds(startDelay);
    for (float time = 0; time < 2 * cycleTime; time += Clock::deltaTime()) {
        text->color = colorCycle.Evaluate(Clamp01(time / cycleTime));
        if (time >= cycleTime) time = 0;
        co_await NextFrame();
    }
}

void TextColorFade::Created() { myText = GetComponent<Text>(); }

void TextColorFade::Update() {
    // Covers a share of what is left: at FadeSpeed 1 and 0.02 seconds a frame, 2% of the remaining
    // difference, so the change slows down.
    if (doFade) myText->color = Lerp(myText->color, FadeColor, FadeSpeed * Clock::deltaTime());
}

Routine TextColorFade::HoldStartColor() {
    doFade = false;
    myText->color = StartColor;
    co_await Seconds(FadeDelay);
    doFade = true;
}

}  // namespace reef
