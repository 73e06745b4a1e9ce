/*
 * Plays clips from one data file, sounds/test, and judges the engine by what is heard. A test
 * makes a source with Playing, changes the source, the listener or the mixer, and compares a new
 * recording from Settled with an earlier one, so most levels are relative to a plain recording of
 * the same clip. StartListening has to come before anything is recorded. The first two tests do
 * without it and look only at isPlaying() and time().
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "support/hearing.h"
#include "support/world_test.h"

namespace reef {
namespace {

// A peak of 1e-4 lies 80 dB below a full scale of 1, the same depth as the mixer's floor of -80.
constexpr float kSilence = 1e-4f;

class PlaybackTest : public WorldTest {
protected:
    PlaybackTest() {
        // Long is heard through Effects and then Master, while Short and Scale name no output. At
        // tempo 60 a beat lasts a second, so Scale sounds A4 (440 Hz) in its first second and A5
        // (880 Hz) in its second.
        ProvideDataFile("sounds/test", R"(
          Mixer: {type: AudioMixer, exposedParameters: {all: 0, effects: 0}}
          Master: {type: AudioMixerGroup, mixer: "#Mixer", parameters: [all]}
          Effects: {type: AudioMixerGroup, mixer: "#Mixer", parent: "#Master", parameters: [effects]}
          Quiet: {type: AudioMixerSnapshot, mixer: "#Mixer", levels: [["#Effects", -20]]}
          Normal: {type: AudioMixerSnapshot, mixer: "#Mixer"}
          Short: {type: AudioClip, length: 0.5, layers: [{frequency: 400, length: 0.5, gain: 0.5}]}
          Long: {type: AudioClip, length: 30, output: "#Effects", layers: [{frequency: 400, length: 30, gain: 0.5}]}
          Scale: {type: AudioClip, length: 2, tempo: 60, stereo: true, layers: [{notes: A4 A5, gain: 0.5}]})");
    }

    AudioSource& Playing(std::string_view clip, std::string_view fields = {}) {
        return Make<AudioSource>(fmt::format("clip: sounds/test#{}, playOnStart: true, {}", clip, fields));
    }

    /// What is heard once the last change has taken hold.
    static Recording Settled() {
        // The first 0.1 s may still hold the passage from the old state to the new one, so it is
        // thrown away. One call therefore uses up 0.3 s of the sound.
        Hear(0.1f);
        return Hear(0.2f);
    }
};

TEST_F(PlaybackTest, WithoutADeviceSourcesEndOnTimeEvenWhileTheGameIsPaused) {
    // Game time stands still from here on, yet RunFor must still carry the sounds to their ends.
    Clock::SetTimeScale(0);
    // The end is the delay plus 0.5 s divided by the pitch: pitch 2 gives 0.25 s, and a delay of 1
    // s gives 1.5 s.
    const std::tuple<const char*, float, float> cases[] = {
        {"pitch: 1", 0, 0.5f}, {"pitch: 2", 0, 0.25f}, {"pitch: 0.5", 0, 1}, {"pitch: 1", 1, 1.5f}};
    for (const auto& [fields, delay, end] : cases) {
        auto& source = Playing("Short", fields);
        source.PlayDelayed(delay);
        RunFor(end - 0.05f);
        EXPECT_TRUE(source.isPlaying()) << fields;
        RunFor(0.1f);
        EXPECT_FALSE(source.isPlaying()) << fields;
        // A source that ran out stays at the clip's length instead of going back to 0.
        EXPECT_EQ(source.time(), 0.5f);
    }
}

TEST_F(PlaybackTest, ADisabledSourceStopsAndDoesNotStart) {
    auto& source = Playing("Short", "loop: true");
    RunFor(1.2f);
    // Two whole passes of 0.5 s fit into 1.2 s, which leaves 0.2 s of the third.
    EXPECT_NEAR(source.time(), 0.2f, 0.04f);

    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    // Play is not called again: enabling alone sets the source going.
    source.SetEnabled(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(PlaybackTest, KeptAndStreamedClipsFollowVolumePitchAndPan) {
    StartListening();
    for (const char* clip : {"Short", "Long"}) {
        SCOPED_TRACE(clip);
        auto& source = Playing(clip);
        const Recording plain = Settled();
        EXPECT_NEAR(plain.frequency(), 400, 6);
        EXPECT_NEAR(plain.leftDecibels(), plain.rightDecibels(), 0.1);

        source.volume = 0.5f;
        source.pitch = 1.25f;
        // Short has only 0.5 s of sound and two recordings need 0.6 s, so it is played anew before
        // each. At pitch 1.25 it lasts 0.4 s, still enough for one.
        source.Play();
        const Recording changed = Settled();
        // Half the amplitude is 20·log10(0.5), about -6 dB, and 400 Hz at pitch 1.25 becomes 500
        // Hz.
        EXPECT_NEAR(changed.decibels(), plain.decibels() - 6, 0.2);
        EXPECT_NEAR(changed.frequency(), 500, 6);

        source.panStereo = -1;
        source.Play();
        const Recording panned = Settled();
        EXPECT_GT(panned.leftDecibels(), panned.rightDecibels() + 20);
        Destroy(source.gameObject());
        // Long would have sounded for many more seconds, so its silence comes from destroying the
        // object.
        EXPECT_LT(Settled().peak(), kSilence);
    }
}

TEST_F(PlaybackTest, AStreamPausesResumesLoopsAndEndsWithItsSource) {
    StartListening();
    auto& source = Playing("Scale", "loop: true");
    // Brings the clip to 1 s, the border between its two notes. A pause that let the position run
    // on would resume in the wrong place.
    Hear(1);
    source.Pause();
    Hear(3);
    EXPECT_LT(Settled().peak(), kSilence);

    source.Play();
    // Resumed at 1 s, the recording covers 1.0 to 1.3 s, which is A5. Another 0.7 s reaches the
    // end at 2 s, and the loop starts over with A4.
    EXPECT_NEAR(Settled().frequency(), 880, 6);
    Hear(0.7f);
    EXPECT_NEAR(Settled().frequency(), 440, 6);

    source.loop = false;
    // The last recording ended 0.3 s into the clip, so 1.7 s more reach the end, this time without
    // a loop.
    Hear(1.7f);
    EXPECT_LT(Settled().peak(), kSilence);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(PlaybackTest, StoppingPausingAndRestartingDoNotClick) {
    StartListening();
    auto& source = Playing("Long", "pitch: 0.27");
    // The low pitch turns 400 Hz into 108 Hz. Neighbouring samples of so slow a wave differ
    // little, so a click stands out against the steady step.
    const float steadyStep = Settled().largestStep();

    Recording all;
    // The second Play reaches a source that is already sounding, which is the restart.
    for (auto action : {&AudioSource::Pause, &AudioSource::Play, &AudioSource::Play, &AudioSource::Stop}) {
        (source.*action)();
        // The pieces are joined before they are measured, so that a jump on the border between two
        // actions counts too.
        std::ranges::copy(Hear(0.2f).samples, std::back_inserter(all.samples));
    }
    EXPECT_LT(all.largestStep(), 3 * steadyStep);
}

TEST_F(PlaybackTest, APlacedSourceComesFromItsSideAndFadesWithDistance) {
    StartListening();
    auto& listener = Make<AudioListener>();
    // A quarter turn about y makes the listener look along +x, which puts +z on its left and
    // leaves the positions on the x axis straight ahead.
    listener.transform().SetEulerAngles({0, 90, 0});
    auto& source = Playing("Long", "spatialBlend: 1, minDistance: 5, maxDistance: 45");
    const auto heardFrom = [&](Vector3 position) {
        source.transform().SetPosition(position);
        return Settled();
    };

    const Recording fromTheLeft = heardFrom({0, 0, 5});
    EXPECT_GT(fromTheLeft.leftDecibels(), fromTheLeft.rightDecibels() + 20);

    const float near = heardFrom({5, 0, 0}).decibels();
    // Beyond minDistance the level falls as 5/20, a quarter, or -12 dB. The linear mode gives (45
    // - 25) / (45 - 5), a half, or -6 dB, and nothing past 45.
    EXPECT_NEAR(heardFrom({20, 0, 0}).decibels(), near - 12, 0.2);
    source.rolloffMode = AudioRolloffMode::Linear;
    EXPECT_NEAR(heardFrom({25, 0, 0}).decibels(), near - 6, 0.2);
    EXPECT_LT(heardFrom({50, 0, 0}).peak(), kSilence);
    source.spatialBlend = 0.5f;
    // At 50 the placed share is silent, so what remains is the unplaced half of the blend, at -6
    // dB.
    EXPECT_NEAR(heardFrom({50, 0, 0}).decibels(), near - 6, 0.2);
}

TEST_F(PlaybackTest, TheListenerQuietsAndHoldsAllButThoseThatIgnoreIt) {
    StartListening();
    auto& listener = Make<AudioListener>();
    auto& source = Playing("Long");
    const float plain = Settled().decibels();

    listener.volume = 0.1f;
    EXPECT_NEAR(Settled().decibels(), plain - 20, 0.2);
    listener.pause = true;
    const float heldAt = source.time();
    EXPECT_LT(Settled().peak(), kSilence);
    EXPECT_EQ(source.time(), heldAt);

    // The listener is still paused and at volume 0.1, so the plain level can return only if both
    // flags work.
    source.ignoreListenerPause = source.ignoreListenerVolume = true;
    EXPECT_NEAR(Settled().decibels(), plain, 0.2);
}

TEST_F(PlaybackTest, ParametersAndSnapshotsAddUpAlongTheGroupsAndTheFloorIsSilence) {
    StartListening();
    const auto mixer = LoadAsset<AudioMixer>("sounds/test#Mixer");
    Playing("Long");
    const float plain = Settled().decibels();

    mixer->SetFloat("all", -4);
    mixer->SetFloat("effects", -5);
    EXPECT_NEAR(Settled().decibels(), plain - 9, 0.2);

    // The fade to -20 dB takes 4 s. The recording is centred on 2 s, half way, so -10 dB join the
    // -9 dB of the parameters.
    LoadAsset<AudioMixerSnapshot>("sounds/test#Quiet")->TransitionTo(4);
    Hear(1.9f);
    EXPECT_NEAR(Hear(0.2f).decibels(), plain - 19, 0.5);
    LoadAsset<AudioMixerSnapshot>("sounds/test#Normal")->TransitionTo(2);
    Hear(0.9f);
    // The way back starts after 2.1 s, at -10.5 dB. Its middle, 1 s into the 2 s, is -5.25 dB, and
    // with -9 dB that makes -14.25.
    EXPECT_NEAR(Hear(0.2f).decibels(), plain - 14.25, 0.5);

    // Merely added, 20 and -80 would leave -60 dB, which is above kSilence. A group at the floor
    // has to be mute whatever its parent adds.
    mixer->SetFloat("all", 20);
    mixer->SetFloat("effects", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(mixer->GetFloat("effects"), -80);
    EXPECT_LT(Settled().peak(), kSilence);
    EXPECT_FALSE(mixer->SetFloat("unheard of", 0));
}

TEST_F(PlaybackTest, ACrowdOfSoundsNeitherClipsNorKeepsOutAMoreImportantOne) {
    StartListening();
    std::vector<Ref<AudioSource>> crowd;
    // Eighty equal waves with a gain of 0.5 could add up to 40, so the mix has to be held down to
    // about 1.
    for (int i = 0; i < 80; ++i) crowd.emplace_back(Playing("Short", "loop: true"));
    EXPECT_LT(Hear(0.5f).peak(), 1.001f);

    // The crowd goes on playing without being heard, so the newcomer still has to win its place
    // among 80 sources.
    for (const auto& source : crowd) source->volume = 0;
    Playing("Scale", "priority: 0");
    EXPECT_NEAR(Settled().frequency(), 440, 6);
}

}  // namespace
}  // namespace reef
