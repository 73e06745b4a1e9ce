#pragma once

#include <map>

#include "engine/base/format.h"
#include "engine/scene/component.h"

namespace reef {

/// What the probes of a world have seen, in order.
struct Journal {
    std::vector<std::string> lines;

    /// All since the last time, as one text.
    static std::string Take() { return Join(std::exchange(Service<Journal>().lines, {}), " "); }
    static void Note(std::string line) { Service<Journal>().lines.push_back(std::move(line)); }
};

class ProbeTuning : public Asset {
public:
    int power = 1;
    int range = 1;
    Ref<GameObject> effect;

    DESCRIBE(ProbeTuning, FIELDS(power, range, effect), AT_LEAST(power, 0))
};

/// Has a field of every kind, notes each hook as "Object.Hook", and does in it what a test asks.
class Probe : public Component {
public:
    enum class Mood { Calm, Wild = 5 };

    struct Link {
        Ref<Transform> to;
        float weight = 1;

        DESCRIBE(Link, FIELDS(to, weight), BETWEEN(weight, 0.01, 10))
    };

    int number = 0;
    std::string text;
    Mood mood = Mood::Calm;
    Vector3 offset;
    Color color;
    Curve curve;
    LayerMask layers;
    Ref<Probe> partner;
    std::vector<Link> links;
    std::map<std::string, int> prices;
    AssetRef<ProbeTuning> tuning;
    Event<int> onNumber;
    RangedFloat reach{1, 2};
    std::vector<float> steps{1};
    /// The most that `number` may be, and one of `steps`.
    int cap = 10;
    int pick = 0;
    int scratch = 0;

    std::map<std::string, std::function<void()>> inHook;

    void SetNumber(int value) { number = value; }
    void Adopt(Ref<Probe> other) { partner = other; }
    void Ping() { Saw("Ping"); }
    void Ping(float strength) { Saw(Format("Ping{0}", strength)); }

    DESCRIBE(Probe,
             FIELDS(number, text, mood, offset, color, curve, layers, partner, links, prices, tuning, onNumber, reach,
                    steps, cap, pick),
             ORDERED(reach), BETWEEN(reach, 0, 100), FILLED(steps), AT_LEAST(steps, 0), NOT_ABOVE(number, cap),
             INDEX_INTO(pick, steps), STATE(scratch), OPERATIONS(SetNumber, Adopt), OVERLOAD(Ping),
             OVERLOAD(Ping, float))

private:
    void Created() override { Saw("Created"); }
    void Enabled() override { Saw("Enabled"); }
    void Started() override { Saw("Started"); }
    void PhysicsStep() override { Saw("PhysicsStep"); }
    void Update() override { Saw("Update"); }
    void LateUpdate() override { Saw("LateUpdate"); }
    void Disabled() override { Saw("Disabled"); }
    void Destroyed() override { Saw("Destroyed"); }

    void Saw(const std::string& hook);
};

}  // namespace reef
