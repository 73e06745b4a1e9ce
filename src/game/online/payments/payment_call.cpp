#include "game/online/payments/payment_call.h"

#include <utility>

#include "engine/services/record_json.h"
#include "engine/services/settings.h"
#include "engine/services/web_client.h"
#include "game/ui/shop/shop_parts.h"

namespace reef {

REGISTER(PaymentCall)

bool PaymentCall::isLiveMode() const {
    const Ref<ShopSettings> shop = FindComponent<ShopSettings>();
    return shop && shop->payPalMode == ShopSettings::PayPalMode::LIVE;
}

void PaymentCall::Send() {
    if (std::exchange(wasSent, true)) return;
    const Settings::Payments& settings = Service<Settings>().payments;
    std::string root = isLiveMode() ? settings.liveUrl : settings.sandboxUrl;
    if (root.empty()) {
        API_Error = {.name = "NOT_CONFIGURED", .message = "The settings give no address for the payment service"};
        return;
    }
    if (!root.ends_with('/')) root += '/';

    try {
        reply = Service<WebClient>().Send(MakeRequest(root));
    } catch (const std::exception& fault) {
        API_Error = {.name = "NOT_SENT", .message = fault.what()};
    }
}

void PaymentCall::Update() {
    if (!reply || !reply->isDone()) return;
    const std::shared_ptr<WebReply> answer = std::exchange(reply, nullptr);
    const Json body = Json::Parse(answer->text);
    if (answer->succeeded() && body.isObject()) {
        TakeSuccess(body);
    } else {
        TakeError(*answer, body);
    }
}

void PaymentCall::TakeError(const WebReply& answer, const Json& body) {
    API_Error = {.name = "NO_REPLY", .message = answer.error.empty() ? "The reply cannot be read" : answer.error};
    // A refused token request has these two in place of the usual members.
    if (body.Has("error")) API_Error = {.name = body["error"].ToText(), .message = body["error_description"].ToText()};
    ReadJson(body, *API_Error);
}

}  // namespace reef
