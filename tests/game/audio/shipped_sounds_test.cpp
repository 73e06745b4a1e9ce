/*
 * Loads each audio clip found in the shipped sound data and renders its score through a
 * synthesizer, checking loudness, start and end without playing anything. A second test plays one
 * clip per mixer channel in a world and measures how loud it is heard while one volume parameter
 * at a time is lowered. The offline checks share the same limit for the peak, and looping clips
 * get a second pass so that the join can be examined.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis/synthesizer.h"
#include "support/hearing.h"
#include "support/world_test.h"

namespace reef {
namespace {

class ShippedSoundsTest : public WorldTest {
protected:
    static std::vector<AssetRef<AudioClip>> AllClips() {
        std::vector<AssetRef<AudioClip>> clips;
        for (const std::string& file : ListDataFiles("sounds")) {
            for (const auto& asset : LoadAssetFile(file)) {
                if (auto clip = std::dynamic_pointer_cast<AudioClip>(asset)) clips.emplace_back(std::move(clip));
            }
        }
        return clips;
    }

    // The synthesizer is taken by reference so that a second call can render the pass that follows
    // the first, which is what the seam check compares.
    static Recording NextPass(Synthesizer& synthesizer) {
        Recording pass{std::vector<StereoSample>(synthesizer.passLength())};
        synthesizer.Render(pass.samples);
        return pass;
    }

    // The jump from the last sample of one pass to the first of the next may be no larger than the
    // largest step in the 2000 samples before it, or 0.01 where those are quieter. A rough sound
    // is thus allowed a rougher seam than a smooth one.
    static void ExpectSmoothSeam(const Recording& first, const Recording& second) {
        const Recording around{{first.samples.end() - 2000, first.samples.end()}};
        const Recording seam{{first.samples.back(), second.samples.front()}};
        EXPECT_LE(seam.largestStep(), std::max(around.largestStep(), 0.01f));
        EXPECT_LT(second.peak(), kLoudest);
    }

    /// -2 dB.
    static constexpr float kLoudest = 0.8f;
};

TEST_F(ShippedSoundsTest, EveryRecipeIsAudibleRoutedAndFreeOfClippingAndClicks) {
    const auto clips = AllClips();
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip->name);
        EXPECT_TRUE(clip->output);
        // Only the last tone in the list is looked at, and back() needs the score to have at least
        // one.
        EXPECT_LT(clip->score()->tones.back().start, clip->length) << "a note comes after the end";

        Synthesizer synthesizer(clip->score());
        const Recording pass = NextPass(synthesizer);
        EXPECT_LT(pass.peak(), kLoudest);
        EXPECT_GT(pass.peak(), 0.05f);
        // Playback starts from silence, so a first sample far from zero would be heard as a click.
        // The last 100 samples of a clip that does not loop are held near zero for the same
        // reason.
        EXPECT_LT(Recording{{pass.samples.front()}}.peak(), 0.01f);
        if (clip->seamless) {
            ExpectSmoothSeam(pass, NextPass(synthesizer));
        } else {
            const Recording ending{{pass.samples.end() - 100, pass.samples.end()}};
            EXPECT_LT(ending.peak(), 0.002f);
        }
    }
}

TEST_F(ShippedSoundsTest, EachChannelAnswersToItsOwnSettingAndToTheMaster) {
    StartListening();
    const auto mixer = LoadAsset<AudioMixer>("sounds/mixer#Mixer");
    const std::pair<const char*, const char*> channels[] = {{"shark#Boost", "AUDIO_VOLUME_ACTION"},
                                                            {"ambience#Sea", "AUDIO_VOLUME_AMBIENT"},
                                                            {"slots#WinSmall", "AUDIO_VOLUME_SLOTS"},
                                                            {"music#Menu", "AUDIO_VOLUME_MUSIC"},
                                                            {"interface#Reward", "AUDIO_VOLUME_UI"}};
    for (const auto& [clip, own] : channels) {
        auto& source = Make<AudioSource>(fmt::format("clip: sounds/{}", clip));
        const auto levelWithLowered = [&](const std::string& parameter) {
            // Writes every parameter, not just the lowered one, so nothing stays at -10 from the
            // measurement before.
            for (auto& [name, level] : mixer->exposedParameters) level = name == parameter ? -10 : 0;
            source.Play();
            const float decibels = Hear(0.5f).decibels();
            source.Stop();
            Hear(0.1f);
            return decibels;
        };
        const float plain = levelWithLowered("");
        EXPECT_NEAR(levelWithLowered("AUDIO_VOLUME_MASTER"), plain - 10, 0.2) << clip;
        for (const auto& [otherClip, parameter] : channels) {
            // Each clip is tried against all five parameters. For shark#Boost, AUDIO_VOLUME_ACTION
            // has to take off 10 dB, while AUDIO_VOLUME_AMBIENT has to leave the plain level as it
            // was.
            EXPECT_NEAR(levelWithLowered(parameter), parameter == own ? plain - 10 : plain, 0.2) << clip << parameter;
        }
    }
}

}  // namespace
}  // namespace reef
