#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/synthesis/acoustics.h"
#include "engine/audio/synthesis/arrangement.h"

namespace reef {

/// Turns a score into samples, a piece at a time. A seamless score goes round without end, each pass ringing on
/// into the next; any other fades out over its last moment, and then begins again.
class Synthesizer {
public:
    explicit Synthesizer(std::shared_ptr<const Arrangement> score);

    /// Samples in one pass: a whole number of blocks.
    size_t passLength() const { return blocksPerPass * kBlockSize; }

    /// The size of `output` is a multiple of kBlockSize.
    void Render(std::span<StereoSample> output);

private:
    using Block = std::span<StereoSample, kBlockSize>;
    using Send = std::array<float, kBlockSize>;

    void BeginPass();
    void StartDueTones();
    void RenderBlock(Block block);
    void FadeOut(Block block) const;

    std::shared_ptr<const Arrangement> score;
    size_t blocksPerPass;
    size_t blocksDone = 0;
    size_t nextTone = 0;
    std::vector<ToneGenerator> sounding;
    std::optional<Echo> echo;
    std::optional<Reverb> reverb;
};

}  // namespace reef
