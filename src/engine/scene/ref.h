#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace reef {

class Entity;
struct TypeInfo;

/// Anything that can say which described type it is.
class Described {
public:
    virtual ~Described() = default;
    virtual const TypeInfo& typeInfo() const = 0;
};

/// Thrown when an empty `Ref` or `AssetRef` is used.
class EmptyReference : public std::logic_error {
public:
    [[noreturn]] static void Throw(const std::type_info& reference);

private:
    using std::logic_error::logic_error;
};

/// A place in the table of living entities, and which of its tenants is meant.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Something that a `Ref` can point at and that can own listeners: objects, components, services.
class Entity : public Described {
public:
    Entity();
    ~Entity() override;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    Handle handle() const { return handle_; }
    /// What the log calls it.
    virtual std::string label() const;
    const TypeInfo& typeInfo() const override;

    static Entity* Resolve(Handle handle) {
        if (handle.generation == 0) return nullptr;
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

protected:
    /// Empties every reference to it, ahead of the release of its memory.
    void Retire();

private:
    struct Slot {
        Entity* entity;
        std::uint32_t generation;
    };

    static std::vector<Slot> slots;
    Handle handle_;
};

/// A `Ref` to any type.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Entity* entity) : handle_(entity ? entity->handle() : Handle{}) {}

    Entity* entity() const { return Entity::Resolve(handle_); }
    Handle handle() const { return handle_; }
    explicit operator bool() const { return entity() != nullptr; }

private:
    Handle handle_;
};

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be declared only, and may be an interface that components implement.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : AnyRef(Cast<const Entity>(target)) {}
    template <class U>
    requires(!std::is_base_of_v<AnyRef, U> && std::is_convertible_v<U*, T*>) Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : AnyRef(other) {}

    /// Null when empty. Good until the end of the frame; keep the `Ref`, not this.
    T* Get() const { return Cast<T>(entity()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) EmptyReference::Throw(typeid(Ref));
        return *target;
    }

    /// Empty when the target is not a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(entity());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return entity() == other.entity();
    }
    bool operator==(std::nullptr_t) const { return !entity(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class To, class From>
    static To* Cast(From* pointer) {
        if constexpr (std::is_base_of_v<Entity, T>) {
            return static_cast<To*>(pointer);
        } else {
            return dynamic_cast<To*>(pointer);
        }
    }
};

}  // namespace reef
