#pragma once

#include <exception>

#include "engine/scene/ref.h"

namespace reef {

void ReportFailure(const Entity& culprit, const std::exception& failure);

/// Calls game code on behalf of `owner`. What it throws is logged with the owner's name and goes no
/// further. Returns whether it ran to its end.
template <class Action>
bool Guarded(const Entity& owner, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(owner, failure);
        return false;
    }
}

}  // namespace reef
