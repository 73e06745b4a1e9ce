/*
 * Fills a school with fish, gives it changing goals and takes it down again. `Initialize` needs a
 * terrain and may run more than once: the spawner calls it, and so does `Refill`, on enabling or
 * after the school has emptied. `Update` draws goals on a timer and watches for an empty school,
 * while the fish read `goalActual` and `allFish` themselves.
 */
#include "game/actors/schools/shoal_manager.h"

#include <algorithm>

#include "engine/render/sea/terrain.h"
#include "engine/scene/data_check.h"
#include "game/actors/schools/shoal.h"
#include "game/actors/spawners/random_point.h"

namespace reef {
namespace {

constexpr RangedInt kSecondsPerGoal{4, 7};

}  // namespace

REGISTER(ShoalManager)

void ShoalManager::CheckData(const DataCheck& check) const {
    check.ExpectOrdered(*this, "minSpeed", minSpeed, "maxSpeed", maxSpeed);
}

void ShoalManager::Initialize(Ref<Terrain> ground) {
    terrain = ground;
    // Must come before the fish are created, as their points are drawn around this position.
    SinkBelowSurface();
    allFish.clear();
    shoalCount = shoalCountRange.Draw();
    if (shoalCount > kLargestShoal) throw std::out_of_range(fmt::format("a school of {} is too large", shoalCount));

    bool reachesGround = false;
    for (int i = 0; i < shoalCount; ++i) {
        const Vector3 point = transform().position() + DrawWithin(shoalVolume);
        reachesGround |= point.y < terrain->SampleHeight(point) + terrainOffset;
        CreateFish(point);
    }
    // Left until after the loop, since `Disband` finds parentless fish through `allFish`, which
    // must be complete by then.
    if (reachesGround) Disband();
    isRespawning = false;
}

void ShoalManager::SinkBelowSurface() {
    Vector3 position = transform().position();
    // With the water at 0 and a `shoalVolume.y` of 5, the school lies at -2.5 or lower.
    position.y = std::min(position.y, static_cast<float>(waterLevel) - shoalVolume.y / 2);
    transform().SetPosition(position);
}

void ShoalManager::CreateFish(Vector3 point) {
    const auto surface = static_cast<float>(waterLevel);
    if (point.y > surface) point.y = surface - Random::Range(0.0f, terrainOffset);
    const Ref<GameObject> fish =
        Instantiate(fishPrefab, {spawnAsChildren ? &transform() : nullptr, point, Quaternion()});
    allFish.push_back(fish);
    if (const Ref<Shoal> shoal = fish->GetComponent<Shoal>()) shoal->manager = this;
}

void ShoalManager::Disband() {
    for (const Ref<GameObject> fish : allFish) {
        // Children go with the school's object below, so only parentless fish need destroying
        // here.
        if (fish && !fish->transform().parent()) Destroy(fish);
    }
    Destroy(gameObject());
}

void ShoalManager::Refill() {
    if (terrain) Initialize(terrain);
}

void ShoalManager::Update() {
    timer -= Clock::deltaTime();
    if (timer <= 0) {
        NewGoal();
        timer = static_cast<float>(kSecondsPerGoal.Draw());
        goalActual = Random::Range(0, 3) == 0 ? goal1 : goal2;
    }

    // Destroyed fish leave empty references, which would keep the list from ever counting as
    // empty.
    std::erase(allFish, nullptr);
    if (repopulateWhenEmpty && allFish.empty() && !isRespawning) {
        // Stops each further frame of the wait from scheduling another refill; `Initialize` clears
        // it.
        isRespawning = true;
        CallAfter(respawnTime, &ShoalManager::Refill);
    }
}

void ShoalManager::NewGoal() {
    goal1 = DrawGoal();
    goal2 = DrawGoal();
}

Vector3 ShoalManager::DrawGoal() const {
    Vector3 offset = DrawWithin(shoalVolume);
    // This height is added to the school's own, so a goal may lie above the water. The cap in
    // `Shoal::Update` keeps fish from following it there.
    offset.y = Random::Range(terrainOffset, static_cast<float>(waterLevel));
    return transform().position() + offset;
}

}  // namespace reef
