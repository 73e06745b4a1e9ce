#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Ends an effect gracefully: stops its emission after a while, and removes it when the last particle is gone.
class ParticleSystemDestuctor : public Component {
public:
    float minDuration = 8;
    float maxDuration = 10;
    float m_MaxLifetime = 0;
    bool m_EarlyStop = false;

    void Stop() { m_EarlyStop = true; }

    DESCRIBE(ParticleSystemDestuctor, FIELDS(minDuration, maxDuration), AT_LEAST(minDuration, 0),
             AT_LEAST(maxDuration, 0), STATE(m_MaxLifetime, m_EarlyStop), OPERATIONS(Stop))

private:
    void CheckData(const DataCheck& check) const override;
    void Started() override { StartRoutine(BurnOut()); }

    Routine BurnOut();
};

}  // namespace reef
