/*
 * Keeps the table by which handles find living entities. Construction takes a vacant slot and
 * copies its generation into the handle; retiring clears the slot and raises the generation, so
 * older handles resolve to null while the place is used again. Failures of entities are also put
 * into words and logged here.
 */
#include "engine/scene/ref.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/data_files.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene_entity.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/type_info.h"

namespace reef {

namespace {

constinit std::vector<std::uint32_t> vacantSlots;

std::string Readable(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(name ? name.get() : type.name(), "reef::", "");
}

}  // namespace

// The table outlives every world, so that a static reference into an earlier one reads as empty.
constinit std::vector<Entity::Slot> Entity::slots;

Entity::Entity() {
    // A new slot starts at generation 1, because a handle of generation 0 stands for no entity.
    if (vacantSlots.empty()) {
        vacantSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back({nullptr, 1});
    }
    Slot& slot = slots[vacantSlots.back()];
    slot.entity = this;
    handle_ = {vacantSlots.back(), slot.generation};
    vacantSlots.pop_back();
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
    // The destructor comes here even if the entity was retired before. Without this check its slot
    // would be listed as vacant twice, and two entities would share it.
    if (!Resolve(handle_)) return;
    // Once {5, 1} is retired, slot 5 holds generation 2: its next tenant gets {5, 2}, and an old
    // {5, 1} reads as empty.
    slots[handle_.index] = {nullptr, handle_.generation + 1};
    vacantSlots.push_back(handle_.index);
}

std::string Entity::label() const { return Readable(typeid(*this)); }

const TypeInfo& Entity::typeInfo() const {
    static const TypeInfo undescribed{.name = "Entity",
                                      .fromDescribed = [](Described& self) -> void* { return &self; }};
    return undescribed;
}

void EmptyReference::Throw(const std::type_info& reference) {
    throw EmptyReference(fmt::format("used an empty {}", Readable(reference)));
}

void ReportFailure(const Entity& culprit, const std::exception& failure) {
    const std::string error = fmt::format("{}: {}", culprit.label(), failure.what());
    Log::Error("{}", error);
    // Data that fails its check when its component uses it leaves that component undone, and so its scene.
    const auto* entity = dynamic_cast<const SceneEntity*>(&culprit);
    // Other exceptions, and those of culprits that are not scene entities, end with the log entry.
    if (entity && dynamic_cast<const DataError*>(&failure))
        Service<Scenes>().Fail(Stage::HomeOf(entity->gameObject()), error);
}

}  // namespace reef
