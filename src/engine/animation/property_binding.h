#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/scene/type_info.h"

namespace reef {

class Transform;

/// The way from an animator to one property that it keys, looked up once. Whatever its type, a value travels
/// as four numbers.
class PropertyBinding {
public:
    /// Bound to nothing.
    PropertyBinding() = default;
    /// Throws when there is no such object or property, or when it cannot be animated.
    PropertyBinding(Transform& root, std::string_view path, std::string_view property);

    /// The value that the property had when it was bound.
    Vector4 rest() const { return rest_; }
    /// The value last written.
    Vector4 value() const { return written.value_or(rest_); }
    /// Angles take the shorter way round.
    Vector4 Blend(Vector4 from, Vector4 to, float fraction) const;

    /// Costs nothing for the value last written, or once the target is gone.
    void Write(Vector4 value) {
        if (value != written) Store(value);
    }
    /// The next write goes through whatever its value.
    void Invalidate() { written.reset(); }

private:
    void Bind(Entity& entity, std::string_view field);
    void FindSetter(Entity& entity, std::string_view field);
    void Store(Vector4 value);

    AnyRef target;
    const ValueType* type = nullptr;
    /// The field itself, or with a setter the instance to call it on.
    void* address = nullptr;
    const OperationInfo* setter = nullptr;
    int floatCount = 0;
    bool isAngles = false;
    Vector4 rest_;
    std::optional<Vector4> written;
};

}  // namespace reef
