#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/services/web_request.h"
#include "game/online/payments/payment_records.h"

namespace reef {

/// One request to the payment service, which it makes by itself when it starts. A subclass holds the inputs and
/// the `API_Success`. Nothing of a request or a reply is ever logged.
class PaymentCall : public Component {
public:
    /// The service's refusal; or, under a name of our own, why there is no reply that can be read.
    std::optional<ErrorResponse> API_Error;

    bool isWaiting() const { return reply != nullptr; }
    /// Makes the request now. It is made only once.
    void Send();

    DESCRIBE(PaymentCall, STATE(API_Error), PROPERTIES(isWaiting))

protected:
    /// Whether the shop is in live mode; without a shop it is not.
    virtual bool isLiveMode() const;
    /// `root` is the service's address, ending in a slash. What this throws becomes the error.
    virtual WebRequest MakeRequest(const std::string& root) = 0;
    virtual void TakeSuccess(const Json& body) = 0;

    void Started() override { Send(); }
    void Update() override;

private:
    void TakeError(const WebReply& answer, const Json& body);

    bool wasSent = false;
    std::shared_ptr<WebReply> reply;
};

}  // namespace reef
