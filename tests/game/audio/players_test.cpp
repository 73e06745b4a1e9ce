/*
 * Plays sounds through the playlists, players, music and mixer transitions and checks which clip
 * runs, how loud and for how long. The fixture registers two clips of 5 seconds and three
 * playlists over them, so the times in the tests are measured against those 5 seconds. Helpers
 * build a player beside its audio source, and global game events or simulated time then drive it.
 * Some players are single-instance, so what is left over from one case would compete with the
 * next.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "game/audio/audio_board.h"
#include "game/audio/audio_clip_playlist.h"
#include "game/audio/audio_player.h"
#include "game/audio/background_music.h"
#include "game/audio/bgm_clip_player.h"
#include "game/audio/bgm_watcher.h"
#include "game/core/events/game_events.h"
#include "support/world_test.h"

namespace reef {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class PlayersTest : public WorldTest {
protected:
    PlayersTest() {
        // With two clips a ban on repeats forces strict alternation, which makes the random choice
        // predictable. One holds a single clip with volume and pitch ranges, and None has nothing
        // to play.
        ProvideDataFile("sounds/test", R"(
          A: {type: AudioClip, length: 5}
          B: {type: AudioClip, length: 5}
          Two: {type: AudioClipPlaylist, clips: ["#A", "#B"]}
          One: {type: AudioClipPlaylist, clips: ["#A"], volume: [0.4, 0.6], pitch: [1.5, 2]}
          None: {type: AudioClipPlaylist})");
    }

    static AssetRef<AudioClipPlaylist> Playlist(const std::string& name) {
        return LoadAsset<AudioClipPlaylist>("sounds/test#" + name);
    }

    /// A `T` beside a source.
    template <class T>
    Ref<T> Player(std::string_view fields, std::string_view sourceFields = {}) {
        // Doubled braces come out of fmt as single ones, and the type's registered name becomes
        // the component key, so one helper serves every player type.
        return Build(fmt::format("[{{name: BGMPlayer, components: {{AudioSource: {{{}}}, {}: {{{}}}}}}}]", sourceFields,
                                 T::StaticTypeInfo().name, fields))
            .template GetComponent<T>();
    }

    Ref<BackgroundMusic> Music(std::string_view fields = {}) {
        // The dot refers to the object itself, which carries the source. Empty fields leave a
        // trailing comma, which a YAML flow mapping accepts.
        return Player<BackgroundMusic>(fmt::format("audioSource: ., musicTracks: sounds/test#Two, {}", fields));
    }
};

TEST_F(PlayersTest, APlaylistNeverRepeatsAcrossItsUsersAndInterruptsOnlyWhenAsked) {
    const auto playlist = Playlist("Two");
    const Ref<AudioSource> sources[] = {Make<AudioSource>(), Make<AudioSource>()};
    const int first = playlist->PlayRandomClip(sources[0], false);
    // The last index belongs to the playlist, so the two sources alternate between them: if the
    // first clip is 1, the next ones are 0, 1, 0 and so on.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(playlist->PlayRandomClip(sources[i % 2], true), (first + i) % 2);

    // The source is still busy and may not be interrupted, so the call returns -1 and leaves the
    // clip alone. The tenth play above went to this same source and had index first again.
    EXPECT_EQ(playlist->PlayRandomClip(sources[0], false), -1);
    EXPECT_EQ(sources[0]->clip, playlist->clips[first]);
    // With false as the third argument the plays are not recorded, so lastClipIndex keeps its
    // value.
    for (int i = 0; i < 5; ++i) playlist->PlayRandomClip(sources[1], true, false);
    EXPECT_EQ(playlist->lastClipIndex, first);
    EXPECT_EQ(Playlist("None")->PlayRandomClip(sources[0], true), -1);
}

TEST_F(PlayersTest, ASingleClipPlaysEveryTimeWithADrawnVolumeAndPitch) {
    auto& source = Make<AudioSource>();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Playlist("One")->PlayRandomClip(source, true), 0);
    // A lone clip is not remembered as the last one; a ban on repeats would otherwise silence the
    // list after one play.
    EXPECT_EQ(Playlist("One")->lastClipIndex, -1);
    EXPECT_THAT(source.volume, AllOf(Ge(0.4f), Le(0.6f)));
    EXPECT_THAT(source.pitch, AllOf(Ge(1.5f), Le(2)));
}

TEST_F(PlayersTest, AOneShotIsShapedByItsReferenceAndRemovedAfterItEnds) {
    Ref<AudioSource> reference = Make<AudioSource>("outputAudioMixerGroup: sounds/mixer#Slots, spatialBlend: 1");
    GameObject& object = reference->gameObject();
    EXPECT_FALSE(Playlist("None")->PlayRandomOneShot(object, reference));

    // Passing true gives up the reference source: it is gone afterwards, while the one-shot keeps
    // its mixer group and spatial blend.
    const auto oneShot = Playlist("Two")->PlayRandomOneShot(object, reference, true);
    object.transform().StartRoutine(Playlist("Two")->QueueOneShotRemoval(oneShot));
    // Both clips last 5 seconds, so whichever was drawn is still there at 4.9 and removed by 5.1.
    RunFor(4.9f);
    EXPECT_FALSE(reference);
    EXPECT_EQ(oneShot->outputAudioMixerGroup->name, "Slots");
    EXPECT_EQ(oneShot->spatialBlend, 1);

    RunFor(0.2f);
    EXPECT_FALSE(oneShot);
}

TEST_F(PlayersTest, LoopingPlayersMoveOnJustBeforeTheEnd) {
    const auto list =
        Player<AudioClipPlayer>("audioClips: [sounds/test#A, sounds/test#B]", "playOnStart: true, loop: true");
    const auto plain = Player<AudioSourcePlayer>("", "clip: sounds/test#A, playOnStart: true, loop: true");
    const auto first = list->audioSource->clip;
    EXPECT_NE(list->GetRandomAudioClip(), first);

    RunFor(4.98f);
    // After 4.98 of 5 seconds the position is already near zero, so the restart comes shortly
    // before the clip would end.
    EXPECT_LT(plain->audioSource->time(), 0.1f);
    RunFor(0.5f);
    EXPECT_NE(list->audioSource->clip, first);
    // Without clips there is nothing to choose from, and the result is null.
    EXPECT_FALSE(Player<AudioClipPlayer>("")->GetRandomAudioClip());
}

TEST_F(PlayersTest, AnAudioPlayerStartsAtItsChosenMoment) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"None", false, false}, {"Creation", true, true}, {"Enabling", true, true}, {"Starting", false, true}};
    for (const auto& [playOn, atOnce, later] : cases) {
        const auto player = Player<AudioPlayer>(fmt::format("playOn: {}, audioClipPlaylist: sounds/test#Two", playOn));
        // This check runs before any frame. Creation and Enabling play within the build itself,
        // while Starting waits for the first frame.
        EXPECT_EQ(player->audioSource->isPlaying(), atOnce) << playOn;
        Step();
        EXPECT_EQ(player->audioSource->isPlaying(), later) << playOn;
        DestroyNow(player->gameObject());
    }
}

TEST_F(PlayersTest, TheSmallerRankSurvivesAndANewcomerLosesATie) {
    // Each newcomer meets a holder of rank 50. 40 beats it, 60 loses, and an equal 50 loses
    // because the earlier one stays.
    for (const auto& [rank, newcomerWins] : {std::pair(40, true), {50, false}, {60, false}}) {
        const auto player = Player<AudioPlayer>("instancePrioriety: 50");
        const auto music = Music("prioriety: 50");
        const auto newPlayer = Player<AudioPlayer>(fmt::format("instancePrioriety: {}", rank));
        const auto newMusic = Music(fmt::format("prioriety: {}", rank));
        Step();
        EXPECT_THAT(FindComponents<AudioPlayer>(), testing::ElementsAre(newcomerWins ? newPlayer : player)) << rank;
        EXPECT_THAT(FindComponents<BackgroundMusic>(), testing::ElementsAre(newcomerWins ? newMusic : music)) << rank;
        // The survivors have to go, or they would compete with the players of the next rank.
        for (const auto& object : RootObjects()) DestroyNow(object);
    }
}

TEST_F(PlayersTest, TheFirstBoardPlaysItsChildrenByName) {
    Build(
        "[{name: Board, components: {AudioBoard: }, children: [{name: Mute}, "
        "{name: Ding, components: {AudioSource: {clip: sounds/test#A}}}]}]");
    const Ref<AudioBoard> second = Make<AudioBoard>();
    Step();
    EXPECT_FALSE(second);

    // An empty name, a child without a source and an unknown name are all ignored, and no other
    // child plays instead.
    for (const char* name : {"", "Mute", "Nobody"}) AudioBoard::Instance->PlaySound(name);
    EXPECT_FALSE(On<AudioSource>("Ding").isPlaying());
    AudioBoard::Instance->PlaySound("Ding");
    EXPECT_TRUE(On<AudioSource>("Ding").isPlaying());
}

TEST_F(PlayersTest, MusicGoesFromTrackToTrackAndFadesForGoodAtGameOver) {
    const auto music = Music();
    const EventCounter fades(music->onFadeOutComplete);
    const EventCounter newGames(music->onNewGameEvent);
    // The event is raised before the first frame, so the music has to be listening from its
    // creation.
    GameEvents::eventStartNewGame.Invoke();
    EXPECT_EQ(newGames.count, 1);
    Step();
    const auto first = music->audioSource->clip;
    RunFor(5.1f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NE(music->audioSource->clip, first);

    GameEvents::eventGameOver.Invoke();
    RunFor(1.5f);
    // Half the volume is left after 1.5 seconds, so the whole fade takes 3. By 3.5 the music has
    // stopped, and no next track follows.
    EXPECT_NEAR(music->audioSource->volume, 0.5f, 0.02f);
    RunFor(2);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(fades.count, 1);
}

TEST_F(PlayersTest, AfterAPlainFadeTheNextTrackStartsAtFullVolume) {
    const auto music = Music("fadeOutTime: 1");
    music->FadeToStop(0.5f);
    // The 0.5 passed in and the fade time of 1 add up to 1.5 seconds, so at 1.7 the next track is
    // about 0.2 seconds in.
    RunFor(1.7f);
    EXPECT_EQ(music->audioSource->volume, 1);
    EXPECT_LT(music->audioSource->time(), 0.3f);
}

TEST_F(PlayersTest, MusicThatGivesWayCanTieTheSurvivorToItsScene) {
    const std::string scene = Service<Scenes>().names().front();
    // The scene is replaced by an empty one, so loading it brings in no objects of its own.
    ProvideDataFile("scenes/" + ToLower(scene), "objects: []");
    const auto survivor = Music("dontDestroyOnLoad: true");
    Service<Scenes>().LoadNow(scene);
    ASSERT_TRUE(survivor);

    // The newcomer ties and loses, but hands its settings over first: the fade time of 7 and also
    // its lack of dontDestroyOnLoad. That is why the next load removes the survivor.
    Music("handOffSettings: true, fadeOutTime: 7");
    Step();
    EXPECT_EQ(survivor->fadeOutTime, 7);
    Service<Scenes>().LoadNow(scene);
    EXPECT_FALSE(survivor);
}

TEST_F(PlayersTest, ZoneMusicFollowsItsZoneAndThePlayersFate) {
    const auto player = Player<BGMClipPlayer>("safezoneBGMClips: [sounds/test#A], dangerBGMClips: [sounds/test#B]");
    const auto source = player->audioSource;
    Step();
    EXPECT_EQ(source->clip->name, "A");
    player->ChangeBGMStateToDanger();
    EXPECT_EQ(source->clip->name, "B");

    GameEvents::eventPlayerKilled.Invoke();
    Step();
    EXPECT_TRUE(source->isPlaying());
    // With repeat on, the music keeps playing after the player's death; with it off, the same
    // event stops it. A respawn starts it again even while repeat is still off.
    player->EnableRepeat(false);
    GameEvents::eventPlayerKilled.Invoke();
    Step();
    EXPECT_FALSE(source->isPlaying());
    GameEvents::eventLocalPlayerRespawn.Invoke(0);
    EXPECT_TRUE(source->isPlaying());

    auto& watcher = Make<BGMWatcher>();
    // The watcher gets a frame of its own before it is told to end the music.
    Step();
    watcher.KillBGM();
    Step();
    EXPECT_FALSE(player);
}

TEST_F(PlayersTest, ASnapshotTransitionWaitsFadesAndThenMakesItsCalls) {
    const auto music = Build(R"(
      - name: Music
        components:
          AudioSource:
          BackgroundMusic: {audioSource: ., musicTracks: sounds/test#Two}
          AudioSnapshotTransition:
            fadeSnapshot: sounds/mixer#FadedOut
            postTransitionActions: [{targetBehavior: .:BackgroundMusic, callbackMethod: StopPlaying}])")
                           .GetComponent<BackgroundMusic>();
    const auto master = LoadAsset<AudioMixerGroup>("sounds/mixer#Master");
    // The gain is untouched at 0.9 seconds and zero at 2.1, which fits a wait and a fade of about
    // a second each. The music still plays at 1.9, so StopPlaying is called only once the fade is
    // over.
    RunFor(0.9f);
    EXPECT_EQ(master->gain(), 1);
    RunFor(1);
    EXPECT_TRUE(music->isPlaying());
    RunFor(0.2f);
    EXPECT_EQ(master->gain(), 0);
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
}  // namespace reef
