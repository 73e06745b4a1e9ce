#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/describe.h"
#include "engine/scene/ref.h"

namespace reef {

/// A definition that lives in a data file and is shared by all who refer to it, until the world ends.
class Asset : public Described {
public:
    /// The name of its entry; empty for one written in place.
    std::string name;

    /// Runs once its fields are read. What it throws is reported with the file and line.
    virtual void Loaded() {}

    DESCRIBE(Asset, STATE(name))
};

/// An `AssetRef` to any type.
class AnyAssetRef {
public:
    AnyAssetRef() = default;
    explicit AnyAssetRef(std::shared_ptr<Asset> asset) : asset_(std::move(asset)) {}

    const std::shared_ptr<Asset>& asset() const { return asset_; }
    explicit operator bool() const { return asset_ != nullptr; }

private:
    std::shared_ptr<Asset> asset_;
};

/// A share in an asset. Using an empty one throws. `T` may be declared only.
template <class T>
class AssetRef : public AnyAssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    explicit AssetRef(std::shared_ptr<T> asset) : AnyAssetRef(std::move(asset)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) AssetRef(const AssetRef<U>& other)
        : AnyAssetRef(other) {}

    T* Get() const { return static_cast<T*>(asset().get()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!asset()) EmptyReference::Throw(typeid(AssetRef));
        return *Get();
    }

    /// A new asset with the same values, to change without others seeing it.
    AssetRef Copy() const {
        const T& original = **this;
        return AssetRef(std::static_pointer_cast<T>(original.typeInfo().copyAsset(original)));
    }

    bool operator==(const AssetRef& other) const { return asset() == other.asset(); }
};

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args) {
    return AssetRef<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

std::shared_ptr<Asset> LoadAsset(std::string_view reference, const TypeInfo& expected);

/// The entry "Shark" of assets/definitions/creatures.yaml is "definitions/creatures#Shark". Read once
/// per world. Throws a `DataError` when it is missing, faulty or not a `T`.
template <class T>
AssetRef<T> LoadAsset(std::string_view reference) {
    return AssetRef<T>(std::static_pointer_cast<T>(LoadAsset(reference, T::StaticTypeInfo())));
}

}  // namespace reef
