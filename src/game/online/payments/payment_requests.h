#pragma once

#include "game/online/payments/payment_call.h"

namespace reef {

class ShopSettings;

/// Trades the client's credentials for an access token.
class GetAuthorization : public PaymentCall {
public:
    /// While a mode's id is empty, its pair comes from the settings.
    std::string sandboxClientID;
    std::string sandboxSecret;
    std::string liveClientID;
    std::string liveSecret;
    /// The scene's, unless set.
    Ref<ShopSettings> shopSettings;

    /// The pair in use.
    std::string clientID;
    std::string secret;
    std::optional<GetTokenResponse> API_Success;

    DESCRIBE(GetAuthorization, FIELDS(sandboxClientID, sandboxSecret, liveClientID, liveSecret, shopSettings),
             STATE(API_Success))

private:
    bool isLiveMode() const override;
    WebRequest MakeRequest(const std::string& root) override;
    void TakeSuccess(const Json& body) override;

    void ChooseCredentials();
};

/// The JSON of a `PreparePaymentRequest`, with all that does not depend on the item.
class PaymentTemplate : public Asset {
public:
    std::string text;

    DESCRIBE(PaymentTemplate, FIELDS(text))
};

/// Creates a payment for one item.
class PreparePayment : public PaymentCall {
public:
    std::string accessToken;
    std::string transactionDescription;
    std::string itemName;
    std::string itemDescription;
    std::string itemPrice;
    std::string itemCurrency;
    AssetRef<PaymentTemplate> JSONrequest;

    std::optional<PreparePaymentResponse> API_Success;

    DESCRIBE(PreparePayment,
             FIELDS(accessToken, transactionDescription, itemName, itemDescription, itemPrice, itemCurrency,
                    JSONrequest),
             STATE(API_Success))

private:
    WebRequest MakeRequest(const std::string& root) override;
    void TakeSuccess(const Json& body) override;
};

/// Looks a payment up.
class GetPayment : public PaymentCall {
public:
    std::string payID;
    std::string accessToken;

    std::optional<GetPaymentInfoResponse> API_Success;

    DESCRIBE(GetPayment, FIELDS(payID, accessToken), STATE(API_Success))

private:
    WebRequest MakeRequest(const std::string& root) override;
    void TakeSuccess(const Json& body) override;
};

/// Carries out a payment that its payer has approved. However often that is asked, the payer is charged once.
class ExecutePayment : public PaymentCall {
public:
    std::string paymentID;
    std::string payerID;
    std::string accessToken;

    std::optional<ExecutePaymentResponse> API_Success;

    DESCRIBE(ExecutePayment, FIELDS(paymentID, payerID, accessToken), STATE(API_Success))

private:
    WebRequest MakeRequest(const std::string& root) override;
    void TakeSuccess(const Json& body) override;
};

}  // namespace reef
