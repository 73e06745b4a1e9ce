#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/synthesis/arrangement.h"

namespace reef {

REGISTER(Tone, Instrument, SoundLayer, AudioClip)

const std::shared_ptr<const Arrangement>& AudioClip::score() {
    if (!score_) score_ = std::make_shared<Arrangement>(Arrange(*this));
    return score_;
}

// Arranging now reports faulty notes with their file and line, and not in the middle of a game.
void AudioClip::Loaded() { score_ = std::make_shared<Arrangement>(Arrange(*this)); }

}  // namespace reef
