#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

/// Follows a payment to its end: looks it up until the payer is verified, then executes it until the service
/// approves or fails it. Errors only make it ask again.
class OrderChecker : public Component {
public:
    enum class CheckState { NOT_STARTED, CHECKING, VERIFIED, SUCCESS, FAILURE };

    std::string payID;
    std::string accessToken;
    /// Real seconds between two requests.
    float checkInterval = 0;
    CheckState checkStatus = CheckState::NOT_STARTED;

    void StartChecking();
    // Each puts a new request component in place of the last one, unless that still waits for its reply.
    void GetPayment();
    void ExecutePayment();
    // Each acts on the reply that the object's request component holds, if any.
    void GetPaymentResponse();
    void ExecutePaymentResponse();
    void Verify() { Enter(CheckState::VERIFIED); }
    void Finish() { Enter(CheckState::SUCCESS); }
    void Fail() { Enter(CheckState::FAILURE); }

    DESCRIBE(OrderChecker, FIELDS(payID, accessToken, checkInterval, checkStatus), AT_LEAST(checkInterval, 0),
             OPERATIONS(StartChecking, GetPayment, ExecutePayment, Verify, Finish, Fail))

private:
    void Started() override { StartChecking(); }
    void Update() override { ReadReplies(); }

    void Enter(CheckState state);
    void ReadReplies();
    Routine PollWhile(CheckState state, void (OrderChecker::*request)());

    Task polling;
};

/// The shop's way out.
struct ExitShop {
    static void Exit() { Log::Info("You left the shop"); }
};

}  // namespace reef
