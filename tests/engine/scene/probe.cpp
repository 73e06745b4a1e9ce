/*
 * Notes each hook a probe sees, then runs the action a test left for it.
 */
#include "probe.h"

namespace reef {

REGISTER(Probe, Probe::Link, ProbeTuning)

void Probe::Saw(const std::string& hook) {
    Journal::Note(gameObject().name + "." + hook);
    // Extracted before the call, so an action runs once and may set its own hook again.
    if (const auto action = inHook.extract(hook)) action.mapped()();
}

}  // namespace reef
