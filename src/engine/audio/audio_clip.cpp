#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/synthesis/score.h"

namespace reef {

REGISTER(Tone, Instrument, SoundLayer, AudioClip)

const std::shared_ptr<const Score>& AudioClip::score() {
    if (!score_) score_ = std::make_shared<Score>(Arrange(*this));
    return score_;
}

// Arranging now reports faulty notes with their file and line, and not in the middle of a game.
void AudioClip::Loaded() { score_ = std::make_shared<Score>(Arrange(*this)); }

}  // namespace reef
