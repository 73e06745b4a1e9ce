/*
 * Turns calls kept in scene data into messages, in list order: the filled parameter becomes one
 * value, delivered by method name. A call that has to be skipped does not hold up those after it.
 */
#include "game/core/timers/callback_trigger.h"

#include "engine/base/format.h"

namespace reef {

REGISTER(CallbackTrigger)

namespace {

template <class Number>
std::optional<Value> Holding(std::optional<Number> number) {
    return number ? std::optional(ValueHolding(*number)) : std::nullopt;
}

/// An empty value for a call without an argument; nothing for a number that does not parse.
std::optional<Value> ArgumentOf(const CallbackTrigger& call) {
    // The first filled parameter wins and the rest are ignored: with "7" as the string and "3" as
    // the int, the text "7" is sent.
    if (call.monoParameter) return ValueOf(call.monoParameter);
    if (call.gameObjectParameter) return ValueOf(call.gameObjectParameter);
    if (!call.stringParameter.empty()) return ValueOf(call.stringParameter);
    if (!call.floatParameter.empty()) return Holding(ParseFloat(call.floatParameter));
    if (!call.intParameter.empty()) return Holding(ParseInt(call.intParameter));
    return Value{};
}

}  // namespace

void CallbackTrigger::ProcessCallbacks(std::vector<CallbackTrigger> callbacks) {
    for (const CallbackTrigger& call : callbacks) {
        const std::optional<Value> argument = ArgumentOf(call);
        if (!argument) {
            Log::Error("The call of {} is skipped: its parameter is not a number", call.callbackMethod);
        } else if (call.targetBehavior) {
            // A call without a target is passed over without a log entry.
            call.targetBehavior->Deliver(call.callbackMethod, *argument, Reach::Object);
        }
    }
}

}  // namespace reef
