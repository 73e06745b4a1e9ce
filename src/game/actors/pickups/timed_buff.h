#pragma once

#include <memory>

#include "engine/scene/asset.h"

namespace reef {

class GameObject;
class TimedBuff;

/// The definition of a buff that lasts for a time.
class ScriptableBuff : public Asset {
public:
    float Duration = 0;
    /// Whether getting it again while it runs adds to its time, and to its effect.
    bool IsDurationStacked = false;
    bool IsEffectStacked = false;

    /// The definition must outlive what this gives.
    virtual std::unique_ptr<TimedBuff> InitializeBuff(Ref<GameObject> obj) const = 0;

    DESCRIBE(ScriptableBuff, FIELDS(Duration, IsDurationStacked, IsEffectStacked))
};

/// A buff as it runs on one object.
class TimedBuff {
public:
    /// Seconds left.
    float Duration = 0;
    int EffectStacks = 0;
    const ScriptableBuff& Buff;
    Ref<GameObject> Obj;
    bool IsFinished = false;

    TimedBuff(const ScriptableBuff& buff, Ref<GameObject> obj) : Buff(buff), Obj(obj) {}
    virtual ~TimedBuff() = default;

    virtual void ApplyEffect() = 0;
    virtual void End() = 0;

    void Activate();
    void Tick(float delta);
};

/// The definition of a burst of speed.
class SpeedBuff : public ScriptableBuff {
public:
    float SpeedIncrease = 0;

    std::unique_ptr<TimedBuff> InitializeBuff(Ref<GameObject> obj) const override;

    DESCRIBE(SpeedBuff, FIELDS(SpeedIncrease))
};

/// Keeps the time and the stacks of a `SpeedBuff`. It changes nobody's speed itself.
class TimedSpeedBuff : public TimedBuff {
public:
    using TimedBuff::TimedBuff;

    void ApplyEffect() override {}
    void End() override { EffectStacks = 0; }
};

}  // namespace reef
