#include "game/online/payments/order_checker.h"

#include "game/online/payments/payment_requests.h"

namespace reef {

REGISTER(OrderChecker)

namespace {

template <class Call, class SetUp>
void Renew(GameObject& holder, SetUp setUp) {
    const Ref<Call> last = holder.GetComponent<Call>();
    if (last && last->isWaiting()) return;
    DestroyNow(last);
    holder.AddComponent<Call>(setUp).Send();
}

}  // namespace

void OrderChecker::StartChecking() { Enter(CheckState::CHECKING); }

void OrderChecker::Enter(CheckState state) {
    checkStatus = state;
    polling.Stop();
    if (state == CheckState::CHECKING) polling = StartRoutine(PollWhile(state, &OrderChecker::GetPayment));
    if (state == CheckState::VERIFIED) polling = StartRoutine(PollWhile(state, &OrderChecker::ExecutePayment));
}

Routine OrderChecker::PollWhile(CheckState state, void (OrderChecker::*request)()) {
    while (checkStatus == state) {
        (this->*request)();
        co_await RealSeconds(checkInterval);
        // A reply may have come since this frame's update, and the next request would take its place unread.
        ReadReplies();
    }
}

void OrderChecker::ReadReplies() {
    if (checkStatus == CheckState::CHECKING) GetPaymentResponse();
    if (checkStatus == CheckState::VERIFIED) ExecutePaymentResponse();
}

void OrderChecker::GetPayment() {
    Renew<reef::GetPayment>(gameObject(), [this](reef::GetPayment& call) {
        call.accessToken = accessToken;
        call.payID = payID;
    });
}

void OrderChecker::ExecutePayment() {
    const auto lookUp = GetComponent<reef::GetPayment>();
    if (!lookUp || !lookUp->API_Success) {
        return Log::Error("The payment {} is not executed: nobody has approved it yet", payID);
    }
    const std::string payer = lookUp->API_Success->payer.payer_info.payer_id;
    Renew<reef::ExecutePayment>(gameObject(), [&](reef::ExecutePayment& call) {
        call.accessToken = accessToken;
        call.paymentID = payID;
        call.payerID = payer;
    });
}

void OrderChecker::GetPaymentResponse() {
    const auto call = GetComponent<reef::GetPayment>();
    if (call && call->API_Success && call->API_Success->payer.status == "VERIFIED") Verify();
}

void OrderChecker::ExecutePaymentResponse() {
    const auto call = GetComponent<reef::ExecutePayment>();
    if (!call || !call->API_Success) return;
    if (call->API_Success->state == "approved") Finish();
    if (call->API_Success->state == "failed") Fail();
}

}  // namespace reef
