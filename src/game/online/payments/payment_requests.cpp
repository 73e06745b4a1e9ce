/*
 * Turns the fields of four payment calls into web requests and reads the body of each successful
 * reply into that call's API_Success. The authorization call sends a client id and secret, while
 * the other three send the accessToken they hold, so a token has to be obtained and set on them
 * first. A missing payment id or an unreadable template throws while the request is being built,
 * before there is anything to send.
 */
#include "game/online/payments/payment_requests.h"

#include <stdexcept>

#include "engine/services/cipher.h"
#include "engine/services/digest.h"
#include "engine/services/record_json.h"
#include "engine/services/settings.h"
#include "engine/services/url.h"
#include "game/ui/shop/shop_parts.h"

namespace reef {

REGISTER(GetAuthorization, PaymentTemplate, PreparePayment, GetPayment, ExecutePayment)

namespace {

constexpr char kPaymentsPath[] = "v1/payments/payment";
/// The service answers a repeated value with the result of the first request that had it.
constexpr char kIdempotencyHeader[] = "PayPal-Request-Id";

// The root must end in a slash, because the path is joined to it as it stands. An empty id would
// otherwise leave the address of the whole collection.
std::string AddressOfPayment(const std::string& root, const std::string& id) {
    // Escaping leaves dots alone, and these would name another path.
    if (id.empty() || id == "." || id == "..") throw std::invalid_argument("There is no payment id");
    return root + kPaymentsPath + "/" + EscapeUrl(id);
}

WebRequest WithToken(WebRequest request, const std::string& accessToken) {
    request.headers.emplace_back("Authorization", "Bearer " + accessToken);
    return request;
}

}  // namespace

// The mode of the linked shop settings wins; the base class answers when there are none.
bool GetAuthorization::isLiveMode() const {
    return shopSettings ? shopSettings->payPalMode == ShopSettings::PayPalMode::LIVE : PaymentCall::isLiveMode();
}

// The id alone decides where the pair comes from, so an id and a secret from different sources are
// not mixed. With live mode on and liveClientID empty, both values come from the settings, even if
// liveSecret is filled in.
void GetAuthorization::ChooseCredentials() {
    const bool live = isLiveMode();
    clientID = live ? liveClientID : sandboxClientID;
    secret = live ? liveSecret : sandboxSecret;
    if (!clientID.empty()) return;

    const Settings::Payments& settings = Service<Settings>().payments;
    clientID = live ? settings.liveClientID : settings.sandboxClientID;
    secret = live ? settings.liveSecret : settings.sandboxSecret;
}

WebRequest GetAuthorization::MakeRequest(const std::string& root) {
    // Has to run before the header is built from clientID and secret. Choosing anew for each
    // request lets a change of mode take effect.
    ChooseCredentials();
    WebForm form;
    form.Add("grant_type", "client_credentials");
    WebRequest request = WebRequest::PostForm(root + "v1/oauth2/token", form);
    request.headers.emplace_back("Authorization", "Basic " + ToBase64(clientID + ":" + secret));
    return request;
}

// emplace() drops the result of an earlier call before the new body is read in.
void GetAuthorization::TakeSuccess(const Json& body) { ReadJson(body, API_Success.emplace()); }

// Fills the item's details into a fresh copy of the template on each call. The template's own
// invoice number stays as a prefix: "A-" becomes "A-", the clock's ticks, a dash and the object's
// instance id.
WebRequest PreparePayment::MakeRequest(const std::string& root) {
    PreparePaymentRequest payment;
    if (!ReadJson(Json::Parse(JSONrequest->text), payment)) throw std::invalid_argument("The template cannot be read");

    // Leaves exactly one transaction, so front() is valid: a template with none gets a default
    // one, and one with three loses the last two.
    payment.transactions.resize(1);
    PreparePaymentRequest::Transaction& sale = payment.transactions.front();
    sale.amount = {.total = itemPrice, .currency = itemCurrency};
    // With a quantity of "1" and the same price string as the total, the list adds up to the
    // amount.
    sale.item_list.items = {{itemName, itemDescription, "1", itemPrice, itemCurrency}};
    sale.description = transactionDescription;
    // The service refuses a number that it has seen before.
    sale.invoice_number += fmt::format("{}-{}", Clock::now().ticks, gameObject().instanceId());
    return WithToken(WebRequest::PostJson(root + kPaymentsPath, ToJson(payment)), accessToken);
}

void PreparePayment::TakeSuccess(const Json& body) { ReadJson(body, API_Success.emplace()); }

WebRequest GetPayment::MakeRequest(const std::string& root) {
    return WithToken(WebRequest::Get(AddressOfPayment(root, payID)), accessToken);
}

void GetPayment::TakeSuccess(const Json& body) { ReadJson(body, API_Success.emplace()); }

WebRequest ExecutePayment::MakeRequest(const std::string& root) {
    // For the id "P1" the address ends in "v1/payments/payment/P1/execute".
    const std::string url = AddressOfPayment(root, paymentID) + "/execute";
    WebRequest request = WebRequest::PostJson(url, ToJson(ExecutePaymentRequest{payerID}));
    // Made from the id alone, so that it is the same after a restart too.
    request.headers.emplace_back(kIdempotencyHeader, HexDigest(DigestKind::Sha256, paymentID).substr(0, 32));
    return WithToken(std::move(request), accessToken);
}

void ExecutePayment::TakeSuccess(const Json& body) { ReadJson(body, API_Success.emplace()); }

}  // namespace reef
