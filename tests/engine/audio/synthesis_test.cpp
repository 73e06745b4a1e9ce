/*
 * Checks how written recipes become sound, in two stages. ReadNotation turns note text into beats,
 * lengths, semitones and gains, and the Synthesizer renders the score of a clip into samples. The
 * fixture's Render reads a clip from inline fields and needs no source or listener, so these tests
 * measure the bare synthesis. The last test loads faulty clips from data files and expects the
 * error to name the problem.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/synthesis/notation.h"
#include "engine/audio/synthesis/synthesizer.h"
#include "support/hearing.h"
#include "support/world_test.h"

namespace reef {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

TEST(NotationTest, ReadsChordsRestsLengthsAccentsAndNestedRepeats) {
    // The fields are beat, length, semitones from A4 and gain. Bb3 gives no length and takes the
    // half beat of the rest before it. The lengths 2 + 1/2 + 1/2 + 1 fill the bar of 4 that the
    // stroke closes.
    EXPECT_THAT(ReadNotation("A4+C#5:2 r:1/2 Bb3! C4?:1 |", 4),
                ElementsAre(FieldsAre(0, 2, 0, 1), FieldsAre(0, 2, 4, 1), FieldsAre(2.5, 0.5, -11, Gt(1)),
                            FieldsAre(3, 1, -9, Lt(1))));

    std::vector<double> beats;
    for (const WrittenNote& note : ReadNotation("( ( C4 )x2 r | )x2 D4", 3)) beats.push_back(note.beat);
    // The inner repeat puts C4 on beats 0 and 1, and the rest fills the bar of 3. The outer repeat
    // adds 3, and D4 follows on beat 6.
    EXPECT_THAT(beats, ElementsAre(0, 1, 3, 4, 6));
}

TEST(NotationTest, RefusesWhatItCannotRead) {
    for (const char* text : {"H4", "C", "C4+", "C4:0", "C4:soon", "C4 |", "( C4", "C4 )x2", "( C4 )x", ":2"}) {
        EXPECT_THROW(ReadNotation(text, 4), std::invalid_argument) << text;
    }
}

class SynthesisTest : public WorldTest {
protected:
    /// The stretch between two times of a clip with these fields.
    static Recording Render(const std::string& fields, float from, float to) {
        AssetRef<AudioClip> clip;
        ReadText("{" + fields + "}", ValueOf(clip));
        // The length is rounded down to whole blocks, so a recording may end up to one block
        // before `to`.
        std::vector<StereoSample> samples(static_cast<size_t>(to * kSampleRate) / kBlockSize * kBlockSize);
        // Rendering starts at 0 even when a later stretch is wanted, since echoes and decays
        // depend on what came before. The front is cut off afterwards.
        Synthesizer(clip->score()).Render(samples);
        return {{samples.begin() + static_cast<int>(from * kSampleRate), samples.end()}};
    }
};

TEST_F(SynthesisTest, EveryWaveSoundsItsNoteAtItsTime) {
    for (const std::string wave : {"Sine", "Triangle", "Saw", "Square"}) {
        // At tempo 60 the rest fills the first second, A3 (220 Hz) the next and E5 (659 Hz) the
        // third. The windows for the notes keep 0.1 s away from the changes.
        const std::string clip = "length: 3, tempo: 60, layers: [{notes: r A3 E5, wave: " + wave + "}]";
        EXPECT_EQ(Render(clip, 0, 0.99f).peak(), 0) << wave;
        EXPECT_NEAR(Render(clip, 1.1f, 1.9f).frequency(), 220, 2) << wave;
        EXPECT_NEAR(Render(clip, 2.1f, 2.9f).frequency(), 659, 2) << wave;
    }
}

TEST_F(SynthesisTest, SweepsDecaysFiltersAndEchoesShapeTheSound) {
    // Twelve semitones double 400 Hz to 800 Hz. The sweep is over after 0.2 s, so the window from
    // 0.3 s hears the final pitch.
    EXPECT_NEAR(Render("layers: [{frequency: 400, length: 1, sweep: 12, sweepTime: 0.2}]", 0.3f, 0.8f).frequency(), 800,
                4);
    // The decay is the time in which the level falls to 1/e, so the peak at 0.2 s is about 0.37.
    EXPECT_NEAR(Render("layers: [{length: 1, decay: 0.2}]", 0.2f, 0.3f).peak(), 1 / std::numbers::e, 0.02);

    // The window leaves out the first 0.2 s, in which a filter is still settling.
    const auto filtered = [](const std::string& filter, int frequency) {
        return Render(fmt::format("layers: [{{length: 1, frequency: {}, filter: {}}}]", frequency, filter), 0.2f, 0.5f);
    };
    const std::tuple<const char*, int, int> filters[] = {
        {"LowPass", 100, 8000}, {"HighPass", 8000, 100}, {"BandPass", 1000, 50}};
    for (const auto& [filter, passed, stopped] : filters) {
        EXPECT_NEAR(filtered(filter, passed).peak(), 1, 0.05) << filter;
        EXPECT_LT(filtered(filter, stopped).peak(), 0.1) << filter;
    }

    const std::string echoing = "echoDelay: 0.4, layers: [{length: 0.05, echo: 0.5}]";
    // The sound lasts 0.05 s and its echo comes at 0.4 s, so the stretch between them has to be
    // empty.
    EXPECT_LT(Render(echoing, 0.1f, 0.39f).peak(), 1e-6);
    EXPECT_NEAR(Render(echoing, 0.4f, 0.5f).peak(), 0.5, 0.05);
}

TEST_F(SynthesisTest, FaultyRecipesAreReportedWhenTheClipIsLoaded) {
    // The huge counts have to be refused by their size. Ring is its own grandparent: its parent is
    // an unnamed group whose parent is Ring again.
    const std::pair<const char*, const char*> cases[] = {
        {"layers: [{notes: C4 X9}]", "X9"},
        {"layers: [{notes: ( C4 )x2000000000}]", "too long"},
        {"layers: [{repeat: 2000000000}]", "repeat is 2000000000, but it has to be from 0 to 1000"},
        {"output: '#Ring'", "leads into itself"},
    };
    for (const auto& [fields, problem] : cases) {
        ProvideDataFile("sounds/faulty", fmt::format("Tune: {{type: AudioClip, {}}}\n"
                                                     "Ring: {{type: AudioMixerGroup, parent: {{parent: '#Ring'}}}}",
                                                     fields));
        EXPECT_THAT([] { LoadAsset<AudioClip>("sounds/faulty#Tune"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace reef
