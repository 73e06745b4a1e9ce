/*
 * Renders an arrangement block by block, going back to its start after each pass. For each block
 * it starts the tones that are due, mixes the sounding ones, adds echo and reverberation, and
 * fades the end of a pass that is not seamless. The block counter drives all of this and advances
 * last, and it keeps its place between calls to `Render`.
 */
#include "engine/audio/synthesis/synthesizer.h"

#include <algorithm>
#include <cmath>

namespace reef {
namespace {

constexpr double kBlocksPerSecond = static_cast<double>(kSampleRate) / kBlockSize;
/// The closing fade takes this share of the clip, but never more than a second.
constexpr float kFadeShare = 0.1f;

}  // namespace

Synthesizer::Synthesizer(std::shared_ptr<const Arrangement> toPlay)
    : score(std::move(toPlay)), blocksPerPass(std::max(1L, std::lround(score->length * kBlocksPerSecond))) {}

void Synthesizer::Render(std::span<StereoSample> output) {
    for (; !output.empty(); output = output.subspan(kBlockSize)) {
        if (blocksDone == 0) BeginPass();
        StartDueTones();
        RenderBlock(output.first<kBlockSize>());
        if (!score->seamless) FadeOut(output.first<kBlockSize>());
        blocksDone = (blocksDone + 1) % blocksPerPass;
    }
}

void Synthesizer::BeginPass() {
    nextTone = 0;
    // A seamless score keeps its tones and effects, so their tails ring on over the start of the
    // next pass.
    if (!score->seamless) {
        sounding.clear();
        echo.reset();
        reverb.reset();
    }
}

void Synthesizer::StartDueTones() {
    const double blockEnd = static_cast<double>(blocksDone + 1) / kBlocksPerSecond;
    // A tone that starts anywhere within the block begins with the block, so up to 31 samples
    // early. The tones must be sorted by start, as the loop stops at the first that is not due.
    for (; nextTone < score->tones.size() && score->tones[nextTone].start < blockEnd; ++nextTone) {
        const ScoredTone& scored = score->tones[nextTone];
        // The generator points into the score's tones, which `score` keeps alive.
        sounding.emplace_back(scored);
        if (scored.echo > 0 && !echo) echo.emplace(score->echoDelay, score->echoFeedback);
        if (scored.reverb > 0 && !reverb) reverb.emplace(score->reverbTime);
    }
}

void Synthesizer::RenderBlock(Block block) {
    std::ranges::fill(block, StereoSample{});
    Send toEcho{};
    Send toReverb{};
    for (ToneGenerator& generator : sounding) {
        const ScoredTone& scored = generator.scored();
        // Roots keep the summed power of both sides the same wherever the tone stands: 1 and 1 in
        // the middle, 0 and about 1.41 at the far right.
        const float left = std::sqrt(1 - scored.tone.pan);
        const float right = std::sqrt(1 + scored.tone.pan);
        const auto samples = generator.NextBlock();
        for (size_t i = 0; i < block.size(); ++i) {
            block[i].left += samples[i] * left;
            block[i].right += samples[i] * right;
            toEcho[i] += samples[i] * scored.echo;
            toReverb[i] += samples[i] * scored.reverb;
        }
    }
    std::erase_if(sounding, [](const ToneGenerator& generator) { return generator.finished(); });

    const auto addWet = [&](auto& effect, const Send& send) {
        // Effects run even when nothing is sent to them, so that their tails ring out.
        for (size_t i = 0; effect && i < block.size(); ++i) {
            const StereoSample wet = effect->Process(send[i]);
            block[i].left += wet.left;
            block[i].right += wet.right;
        }
    };
    addWet(echo, toEcho);
    addWet(reverb, toReverb);
}

void Synthesizer::FadeOut(Block block) const {
    const float fadeLength = std::min<float>(kFadeShare * static_cast<float>(passLength()), kSampleRate);
    size_t remaining = (blocksPerPass - blocksDone) * kBlockSize;
    for (StereoSample& sample : block) {
        // Counting down before use brings the last sample of the pass to exactly 0.
        const float gain = std::min(static_cast<float>(--remaining) / fadeLength, 1.0f);
        sample = {sample.left * gain, sample.right * gain};
    }
}

}  // namespace reef
