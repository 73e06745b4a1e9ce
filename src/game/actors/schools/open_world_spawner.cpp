/*
 * Keeps a pool of fish schools around an owner. While the component is enabled, a routine places
 * at most one school, sweeps the whole pool and waits for the next pass. A place is drawn at
 * random until its distance fits, and is used only if there is a terrain to give the school. The
 * sweep drops schools that are gone or too far away, and moves target markers off them first, so
 * that these are not destroyed along with the fish.
 */
#include "game/actors/schools/open_world_spawner.h"

#include "engine/physics/physics.h"
#include "engine/render/sea/terrain.h"
#include "engine/scene/data_check.h"
#include "game/actors/schools/shoal_manager.h"
#include "game/actors/spawners/random_point.h"
#include "game/player/shark/player_controller.h"
#include "game/player/targeting/auto_target.h"
#include "game/player/targeting/target_marker.h"

namespace reef {
namespace {

/// Schools are placed in a flat band around the owner: this much as high as it is wide.
constexpr float kHeightShare = 0.25f;
constexpr float kRayLength = 1000;
/// Ground whose object is this near is taken for a part of the spawner's own rig.
constexpr float kOwnRigRadius = 10;

}  // namespace

REGISTER(OpenWorldSpawner, OpenWorldSpawner::Spawnable)

void OpenWorldSpawner::CheckData(const DataCheck& check) const {
    // A school placed beyond the distance that removes it would be gone the next pass.
    check.ExpectOrdered(*this, "spawnDistance.max", spawnDistance.max, "despawnDistance",
                        static_cast<double>(despawnDistance));
}

void OpenWorldSpawner::Created() {
    if (ownerTransform) return;
    if (transform().parent()) {
        ownerTransform = transform().parent();
    } else if (const Ref<PlayerController> player = FindComponent<PlayerController>()) {
        ownerTransform = player->transform();
    }
}

Routine OpenWorldSpawner::MonitorSpawnPool() {
    while (isSpawnPoolActive) {
        if (std::ssize(spawnedObjects) < spawnPoolSize) {
            auto placing = PlaceSchool();
            co_await placing;
        }
        auto sweeping = Sweep();
        co_await sweeping;
        co_await Seconds(monitorPollRate);
    }
    Log::Error("MonitorSpawnPool:EXIT");
}

Routine OpenWorldSpawner::PlaceSchool() {
    Vector3 offset;
    do {
        offset = DrawOffset();
        // One draw a frame, so that a run of rejected offsets does not hold up the game.
        co_await NextFrame();
    } while (Length(offset) < spawnDistance.min || Length(offset) > spawnDistance.max);
    // Checked after the loop, because the owner may have disappeared during the frames it took.
    if (!ownerTransform || spawnableObjects.empty()) co_return;

    const Vector3 origin = ownerTransform->position() + offset;
    LookForTerrainBelow(origin);
    if (!terrain) {
        co_await NextFrame();
        co_return;
    }
    const Ref<GameObject> school =
        Instantiate(Random::Pick(spawnableObjects).gameObject, {transform(), origin, Quaternion()});
    // `Initialize` may disband the school at once if it reaches into the ground. The reference in
    // the pool then turns empty, and `Sweep` erases it.
    spawnedObjects.push_back(school);
    school->GetComponent<ShoalManager>()->Initialize(terrain);
}

// For a maximum of 20 the extents passed on are 20, 5 and 20.
Vector3 OpenWorldSpawner::DrawOffset() const { return DrawWithin(Vector3(1, kHeightShare, 1) * spawnDistance.max); }

void OpenWorldSpawner::LookForTerrainBelow(Vector3 origin) {
    const auto hit = Physics::Raycast({origin, -transform().up()}, kRayLength, terrainLayer);
    // A miss keeps the terrain found earlier, whereas a hit on the own rig, or on an object
    // without a `Terrain`, clears it.
    if (!hit) return;
    const bool isOwnRig = Distance(hit->collider->transform().position(), transform().position()) <= kOwnRigRadius;
    terrain = isOwnRig ? nullptr : hit->collider->GetComponent<Terrain>();
}

Routine OpenWorldSpawner::Sweep() {
    // Going backwards, an erase shifts only entries that were already visited. One entry is
    // handled each frame, so a pool of 25 takes 25 frames.
    for (auto index = std::ssize(spawnedObjects) - 1; index >= 0; --index) {
        const Ref<GameObject> school = spawnedObjects.at(index);
        if (!school || IsLeftBehind(*school)) {
            if (school) Despawn(*school);
            spawnedObjects.erase(spawnedObjects.begin() + index);
        }
        co_await NextFrame();
    }
}

bool OpenWorldSpawner::IsLeftBehind(const GameObject& school) const {
    // Without an owner no school counts as left behind. `RescueMarker` relies on this, as it uses
    // the owner without a check.
    return ownerTransform &&
           Distance(school.transform().position(), ownerTransform->position()) > static_cast<float>(despawnDistance);
}

void OpenWorldSpawner::Despawn(GameObject& school) const {
    const Ref<ShoalManager> manager = school.GetComponent<ShoalManager>();
    RescueMarker(school);
    // The search from the school covers the fish that are its children, so only parentless ones
    // need a search of their own. Fish under another parent survive `Disband` and can keep their
    // marker.
    for (const Ref<GameObject> fish : manager->allFish) {
        if (fish && !fish->transform().parent()) RescueMarker(*fish);
    }
    manager->Disband();
}

void OpenWorldSpawner::RescueMarker(const GameObject& carrier) const {
    const Ref<TargetMarker> marker = carrier.GetComponentInChildren<TargetMarker>(Inactive::Include);
    const Ref<AutoTarget> targeting = ownerTransform->GetComponentInParent<AutoTarget>();
    if (!marker || !targeting) return;
    marker->transform().SetParent(targeting->volumeSource);
    marker->transform().SetLocalPosition({});
    marker->gameObject().SetActive(false);
}

}  // namespace reef
