#pragma once

#include "engine/scene/component.h"

namespace reef {

class AudioSource;
class Text;

/// Counts its text up to a number, once, in real time.
class CountAnimation : public Component {
public:
    std::string originalText;
    /// The number to count up to.
    float originalValue = 0;
    /// The number shown.
    float targetValue = 0;
    bool actNow = false;
    bool endedAnimation = false;
    Ref<AudioSource> countingAudioSource;

    /// Takes the number that the text shows as the one to count up to, and shows 0.
    void GetNumber();
    void Count();

    DESCRIBE(CountAnimation, FIELDS(originalValue, targetValue, actNow, endedAnimation, countingAudioSource),
             STATE(originalText), OPERATIONS(GetNumber, Count))

private:
    void Created() override;
    void Update() override;

    void Finish();

    Ref<Text> text;
};

}  // namespace reef
