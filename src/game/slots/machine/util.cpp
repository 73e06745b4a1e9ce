/*
 * Holds small helpers for timing, parsing, shuffling and particles. The timed step is the base of
 * the sequence helper, which joins one to a new sequence through Extension.
 */
#include "game/slots/machine/util.h"

#include <algorithm>
#include <numeric>

#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/render/effects/particle_system.h"

namespace reef {
namespace {

constexpr float kShortestStep = 0.01f;

}  // namespace

Tween Util::Tween(Component& owner, float duration, reef::Tween::Callback onStart, reef::Tween::Callback onComplete) {
    return TweenTimer(&owner, std::max(duration, kShortestStep))
        .OnStart(std::move(onStart))
        .OnComplete(std::move(onComplete));
}

Sequence Util::Sequence(Component& owner, float duration, reef::Tween::Callback onStart,
                        reef::Tween::Callback onComplete) {
    return Extension::Join(MakeSequence(&owner), owner, duration, std::move(onStart), std::move(onComplete));
}

std::optional<std::vector<int>> Util::StringToInts(std::string_view text) {
    // One trailing comma is dropped before the split, so "4,7," gives 4 and 7 without an empty
    // third part.
    if (text.ends_with(',')) text.remove_suffix(1);
    std::vector<int> numbers;
    for (const std::string& part : Split(text, ',')) {
        const std::optional<int> number = ParseInt(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<int> Util::GetRandomizedIndexes(int length) {
    // A negative length counts as zero and gives an empty list.
    std::vector<int> indexes(std::max(length, 0));
    std::iota(indexes.begin(), indexes.end(), 0);
    // Shuffles from the end: with three entries, slot 2 swaps with one of 0 to 2, then slot 1 with
    // 0 or 1. An entry may swap with itself, which keeps every order possible.
    for (int n = length; n > 1; --n) std::swap(indexes[n - 1], indexes[Random::Range(0, n)]);
    return indexes;
}

void Util::Emit(Ref<ParticleSystem> particles, int amount) {
    if (!particles) return;
    particles->Emit(amount);
    particles->emissionEnabled = false;
}

}  // namespace reef
