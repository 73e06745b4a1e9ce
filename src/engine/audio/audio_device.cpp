/*
 * Plays clips through OpenAL on a fixed pool of voices, to the speakers or into a caller's buffer.
 * Start claims a voice and gives it either a finished buffer, kept for reuse, or a stream that is
 * synthesised as it plays. KeepUp moves the fades on and fills the streams' queues: a worker
 * thread calls it for speakers, and Mix calls it for loopback, where time passes only as samples
 * are asked for. The mutex guards the voices, which callers and worker share. Pausing and stopping
 * set the gain to 0 first and take effect once the fade is over.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/synthesis/synthesizer.h"

namespace reef {
namespace {

constexpr size_t kVoiceCount = 64;
/// Seconds. A clip this long takes about a millisecond to make, which a frame can spare.
constexpr double kLongestKeptClip = 0.6;
/// A stream runs 8 chunks, or 0.37 s, ahead of the listener.
constexpr size_t kChunkSize = 64 * kBlockSize;
constexpr size_t kChunksAhead = 8;
constexpr auto kUpkeepInterval = std::chrono::milliseconds(20);
constexpr size_t kLoopbackPeriod = 256;
/// The library glides to a new gain within one mixing period, and none is longer than this.
constexpr float kFadeSeconds = 0.06f;
/// +20 dB, the mixer's ceiling.
constexpr float kHighestGain = 10;

/// The system's sound libraries complain at length, past our log, when there is no card.
class SilencedStandardError {
public:
    SilencedStandardError() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    SilencedStandardError(const SilencedStandardError&) = delete;
    ~SilencedStandardError() {
        // Text still in the buffer has to go to the sink before the real descriptor returns.
        std::fflush(stderr);
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    // Initialised before the constructor's body runs, and so still refers to the original output.
    int saved = dup(STDERR_FILENO);
};

// OpenAL places only mono buffers in space, so a clip that is not stereo is mixed down to one
// channel.
void Upload(ALuint buffer, std::span<const StereoSample> samples, bool stereo) {
    if (stereo) {
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), samples.size_bytes(), kSampleRate);
        return;
    }
    std::vector<float> mono(samples.size());
    std::ranges::transform(samples, mono.begin(), &StereoSample::mono);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, mono.data(), mono.size() * sizeof(float), kSampleRate);
}

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

/// A clip that is synthesised while it plays.
class Stream {
public:
    explicit Stream(const std::shared_ptr<const Arrangement>& score) : stereo(score->stereo), synthesizer(score) {}

    /// Empty at the end of a clip that does not loop.
    std::span<const StereoSample> NextChunk(bool loop) {
        // Only a looping clip starts over. Otherwise the remaining length is 0 and the result is
        // empty. The samples lie in `chunk` and last until the next call.
        if (position == synthesizer.passLength() && loop) position = 0;
        const auto samples = std::span(chunk).first(std::min(kChunkSize, synthesizer.passLength() - position));
        synthesizer.Render(samples);
        position += samples.size();
        return samples;
    }

    const bool stereo;

private:
    Synthesizer synthesizer;
    size_t position = 0;
    std::array<StereoSample, kChunkSize> chunk;
};

// A playing voice goes through Pausing to Paused, or through Stopping to Free. Reaching the end of
// its clip changes nothing here: the voice stays taken until it is stopped or a more important
// sound claims it.
struct Voice {
    enum class State { Free, Playing, Pausing, Paused, Stopping };

    ALuint source = 0;
    // 0 while no caller can reach the voice, which is so when it is free or stopping.
    AudioDevice::VoiceId id = 0;
    State state = State::Free;
    float fadeLeft = 0;
    int priority = 0;
    bool loop = false;
    std::shared_ptr<Stream> stream;
    std::array<ALuint, kChunksAhead> chunks{};
    // Counts on and is never reset. Its remainder picks the buffer, so the ninth chunk uses the
    // first buffer again.
    size_t chunksQueued = 0;
};

class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        // Without this, OpenAL ignores the distance model that Apply sets on each source.
        alEnable(AL_SOURCE_DISTANCE_MODEL);
        for (Voice& voice : voices) {
            alGenSources(1, &voice.source);
            alGenBuffers(kChunksAhead, voice.chunks.data());
            // Positions count from the listener, which is why Apply can pass an offset.
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
            // The default limit of 1 would cut off any amplification.
            alSourcef(voice.source, AL_MAX_GAIN, kHighestGain);
        }
    }

    ~OpenAlDevice() override {
        // Assigning an empty thread asks the worker to stop and joins it, so nothing touches the
        // sources while they are deleted. The sources go before the buffers, because a buffer in
        // use cannot be deleted.
        worker = {};
        for (Voice& voice : voices) {
            alDeleteSources(1, &voice.source);
            alDeleteBuffers(kChunksAhead, voice.chunks.data());
        }
        for (const auto& [score, buffer] : keptClips) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void StartWorker() {
        worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    }

    VoiceId Start(const std::shared_ptr<const Arrangement>& score, const VoiceSettings& settings,
                  int priority) override {
        const bool streamed = score->seamless || score->length > kLongestKeptClip;
        // Made before the lock is taken, so that the worker need not wait for the synthesis.
        const ALuint buffer = streamed ? 0 : KeptClip(score);

        const std::scoped_lock lock(mutex);
        Voice* voice = Claim(priority);
        if (!voice) return 0;
        // The third start, in slot 5, gets 3 * 64 + 5 = 197, and 197 % 64 leads Find back to slot
        // 5. The growing part makes an old id fail once its slot is reused, and counting from 1
        // keeps ids off 0.
        voice->id = ++voicesStarted * kVoiceCount + (voice - voices.data());
        voice->state = Voice::State::Playing;
        voice->priority = priority;
        if (streamed) voice->stream = std::make_shared<Stream>(score);
        // Needs the stream in place, since the looping flag depends on it.
        Apply(*voice, settings);
        if (streamed) {
            // The flag is kept under the lock, so a start that comes before the worker waits is
            // still noticed. Without a worker, the next Mix feeds the stream.
            streamStarted = true;
            wake.notify_one();
        } else {
            alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcePlay(voice->source);
        }
        return voice->id;
    }

    void Steer(VoiceId id, const VoiceSettings& settings) override {
        const std::scoped_lock lock(mutex);
        Voice* voice = Find(id);
        // Applying the settings during a fade would bring the gain back up.
        if (voice && voice->state == Voice::State::Playing) Apply(*voice, settings);
    }

    void SetPaused(VoiceId id, bool paused) override {
        const std::scoped_lock lock(mutex);
        Voice* voice = Find(id);
        if (!voice) return;
        if (paused) return BeginFade(*voice, Voice::State::Pausing);
        // A voice that is still fading has not been paused yet, and playing it again would restart
        // it. The gain stays at 0 until the next Steer.
        if (Query(voice->source, AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(voice->source);
        voice->state = Voice::State::Playing;
    }

    void Stop(VoiceId id) override {
        const std::scoped_lock lock(mutex);
        Voice* voice = Find(id);
        if (!voice) return;
        // The caller loses the voice at once, and Claim may take it before the fade is over.
        voice->id = 0;
        BeginFade(*voice, Voice::State::Stopping);
    }

    void SetSuspended(bool suspended) override { suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

    void Mix(std::span<StereoSample> output) override {
        while (!output.empty()) {
            // Small steps keep fades and queues in time with the output: 600 samples are made as
            // 256, 256 and 88.
            const size_t count = std::min(output.size(), kLoopbackPeriod);
            KeepUp(static_cast<float>(count) / kSampleRate);
            alcRenderSamplesSOFT(device, output.data(), static_cast<ALCsizei>(count));
            output = output.subspan(count);
        }
    }

private:
    Voice* Find(VoiceId id) {
        Voice& voice = voices[id % kVoiceCount];
        return id != 0 && voice.id == id ? &voice : nullptr;
    }

    Voice* Claim(int priority) {
        // Prefers a free voice, then one that is stopping, then the highest priority number, which
        // is the least important. If all are busy and the highest is 128, a new sound of 128 is
        // refused and one of 100 takes that voice.
        const auto expendability = [](const Voice& voice) {
            return std::tuple(voice.state == Voice::State::Free, voice.state == Voice::State::Stopping, voice.priority);
        };
        Voice& voice = *std::ranges::max_element(voices, {}, expendability);
        if (voice.id != 0 && voice.priority <= priority) return nullptr;
        Free(voice);
        return &voice;
    }

    ALuint KeptClip(const std::shared_ptr<const Arrangement>& score) {
        // A new entry starts at 0, which marks a clip not made yet. The key shares ownership of
        // the score, so its address cannot come to mean another one. Neither this nor the map is
        // under the mutex, so starts must not overlap.
        ALuint& buffer = keptClips[score];
        if (buffer == 0) {
            Synthesizer synthesizer(score);
            std::vector<StereoSample> samples(synthesizer.passLength());
            synthesizer.Render(samples);
            alGenBuffers(1, &buffer);
            Upload(buffer, samples, score->stereo);
        }
        return buffer;
    }

    static void Apply(Voice& voice, const VoiceSettings& settings) {
        const ALuint source = voice.source;
        voice.loop = settings.loop;
        alSourcef(source, AL_GAIN, settings.gain);
        alSourcef(source, AL_PITCH, settings.pitch);
        // A stream loops by itself in NextChunk. OpenAL would not report the chunks of a looping
        // source as processed, and its queue would never empty.
        alSourcei(source, AL_LOOPING, settings.loop && !voice.stream);
        // The library's listener looks down -Z.
        alSource3f(source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);
        alSourcei(source, AL_DISTANCE_MODEL,
                  settings.linearRolloff ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
        alSourcef(source, AL_ROLLOFF_FACTOR, settings.rolloff);
        alSourcef(source, AL_REFERENCE_DISTANCE, settings.minDistance);
        alSourcef(source, AL_MAX_DISTANCE, settings.maxDistance);
    }

    static void BeginFade(Voice& voice, Voice::State state) {
        // The library does the gliding. The time left only tells AdvanceFade how long to wait
        // before it cuts the sound.
        alSourcef(voice.source, AL_GAIN, 0);
        voice.state = state;
        voice.fadeLeft = kFadeSeconds;
    }

    static void AdvanceFade(Voice& voice, float seconds) {
        // Runs for voices that are not fading too, where it has no effect, as neither state below
        // matches.
        voice.fadeLeft -= seconds;
        if (voice.fadeLeft > 0) return;
        if (voice.state == Voice::State::Stopping) Free(voice);
        if (voice.state == Voice::State::Pausing) {
            alSourcePause(voice.source);
            voice.state = Voice::State::Paused;
        }
    }

    static void Free(Voice& voice) {
        // A source must not be playing when its buffer is taken away. Setting buffer 0 also
        // empties a stream's queue, so all its chunks can be used again.
        alSourceRewind(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        voice.id = 0;
        voice.state = Voice::State::Free;
        voice.stream = nullptr;
    }

    void Work(const std::stop_token& stop) {
        auto last = std::chrono::steady_clock::now();
        while (!stop.stop_requested()) {
            const auto now = std::chrono::steady_clock::now();
            // Takes the mutex itself, so it has to come before the lock below.
            KeepUp(std::chrono::duration<float>(now - last).count());
            last = now;
            std::unique_lock lock(mutex);
            // Ends after the interval, on a stop request, or at once for a new stream. The
            // exchange clears the flag, so that one start wakes it once.
            wake.wait_for(lock, stop, kUpkeepInterval, [this] { return std::exchange(streamStarted, false); });
        }
    }

    void KeepUp(float secondsPassed) {
        std::unique_lock lock(mutex);
        for (Voice& voice : voices) AdvanceFade(voice, secondsPassed);
        // A chunk each in turn, so that a new stream does not wait while another fills its whole queue.
        // No more than a queue's worth: a device that has been unplugged swallows chunks as fast as they come.
        bool fed = true;
        // Starts as true to let the first round run, and ends early after a round in which no
        // voice took a chunk.
        for (size_t round = 0; round < kChunksAhead && std::exchange(fed, false); ++round) {
            for (Voice& voice : voices) fed |= Feed(voice, lock);
        }
    }

    /// Queues one more chunk if the voice has room for it.
    static bool Feed(Voice& voice, std::unique_lock<std::mutex>& lock) {
        if (!voice.stream || voice.state != Voice::State::Playing) return false;
        DropPlayedChunks(voice);
        if (Query(voice.source, AL_BUFFERS_QUEUED) == kChunksAhead) return false;

        // This copy keeps the stream alive if the voice is freed while the lock is open. It also
        // keeps the address from being reused, so the comparison below can tell whether the voice
        // has changed hands.
        const std::shared_ptr<Stream> stream = voice.stream;
        const bool loop = voice.loop;
        lock.unlock();
        const auto samples = stream->NextChunk(loop);
        lock.lock();
        if (samples.empty() || voice.stream != stream) return false;

        // The queue may have run dry during the synthesis. Playing a stopped source begins at the
        // head of its queue, so chunks left there would be heard again.
        DropPlayedChunks(voice);
        const ALuint buffer = voice.chunks[voice.chunksQueued++ % kChunksAhead];
        Upload(buffer, samples, stream->stereo);
        alSourceQueueBuffers(voice.source, 1, &buffer);
        // It has not begun yet, or it ran dry.
        if (Query(voice.source, AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(voice.source);
        return true;
    }

    static void DropPlayedChunks(Voice& voice) {
        // A queue holds at most this many. The names are not needed, since buffers come back in
        // the order in which they were queued.
        std::array<ALuint, kChunksAhead> played;
        const ALint count = Query(voice.source, AL_BUFFERS_PROCESSED);
        if (count > 0) alSourceUnqueueBuffers(voice.source, count, played.data());
    }

    ALCdevice* device;
    ALCcontext* context;
    std::map<std::shared_ptr<const Arrangement>, ALuint> keptClips;

    std::mutex mutex;
    std::array<Voice, kVoiceCount> voices;
    VoiceId voicesStarted = 0;
    bool streamStarted = false;
    std::condition_variable_any wake;
    std::jthread worker;
};

// Takes over the device: it is closed here if no context can be made, and otherwise by the
// destructor of the result. The last 0 ends the list of attributes, and the one before it is the
// number of sends.
std::unique_ptr<OpenAlDevice> Connect(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The limiter keeps a pile of loud sounds from clipping. No sound goes through an effect, and each of the
    // library's hundreds of voices would keep room for a send to one.
    attributes.insert(attributes.end(),
                      {ALC_FREQUENCY, kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (context) return std::make_unique<OpenAlDevice>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    // Lasts until the function returns, so only the opening is silenced.
    const SilencedStandardError silenced;
    auto device = Connect(alcOpenDevice(nullptr), {});
    if (device) device->StartWorker();
    return device;
}

// Starts no worker, so fades and streams move only inside Mix. The format asked for is stereo in
// floats, as Mix writes straight into the caller's samples.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Connect(alcLoopbackOpenDeviceSOFT(nullptr),
                   {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

}  // namespace reef
