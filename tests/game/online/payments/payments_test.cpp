#include <algorithm>

#include "engine/services/json.h"
#include "engine/services/settings.h"
#include "engine/services/web_client.h"
#include "game/online/payments/order_checker.h"
#include "game/online/payments/payment_requests.h"
#include "game/ui/shop/shop_parts.h"
#include "support/http_peer.h"
#include "support/world_test.h"

namespace reef {
namespace {

using State = OrderChecker::CheckState;

constexpr char kUnverified[] = R"({"id": "PAY-1", "payer": {"status": "UNVERIFIED"}})";
constexpr char kVerified[] = R"({"payer": {"status": "VERIFIED", "payer_info": {"payer_id": "PAYER\"7"}}})";
constexpr char kRefusal[] = R"({"name": "INTERNAL_SERVICE_ERROR", "details": [{"field": "id", "issue": "odd"}]})";

class PaymentsTest : public WorldTest {
protected:
    PaymentsTest() { Service<Settings>().payments.sandboxUrl = peer.url(); }

    OrderChecker& Check(const std::string& fields = "checkInterval: 1") {
        return Make<OrderChecker>("payID: 'PAY/1?x', accessToken: t0ken, " + fields);
    }

    void Answer(PeerReply lookUp, PeerReply execution) {
        peer.AnswerWith([=](const PeerRequest& request) { return request.method == "GET" ? lookUp : execution; });
    }

    int Count(std::string_view method) const {
        return static_cast<int>(std::ranges::count(peer.requests(), method, &PeerRequest::method));
    }

    /// For a peer that the frames do not wait for.
    bool RunUntilPeerCatchesUp(const std::function<bool()>& condition) { return RunUntil(condition, 1e6f); }

    HttpPeer peer;
};

TEST_F(PaymentsTest, AVerifiedPaymentIsExecutedUntilItIsApprovedOrFails) {
    for (const auto& [answer, end] : {std::pair{"approved", State::SUCCESS}, {"failed", State::FAILURE}}) {
        Answer({kUnverified}, {R"({"state": "created"})"});
        const int executedBefore = Count("POST");
        OrderChecker& checker = Check();
        RunFor(2.5f);
        EXPECT_EQ(checker.checkStatus, State::CHECKING);
        EXPECT_EQ(peer.last().target, "/v1/payments/payment/PAY%2F1%3Fx");
        EXPECT_EQ(peer.last().Header("Authorization"), "Bearer t0ken");
        EXPECT_EQ(Count("POST"), executedBefore);

        Answer({kVerified}, {R"({"state": "created"})"});
        RunFor(3);
        EXPECT_EQ(checker.checkStatus, State::VERIFIED);
        EXPECT_EQ(Count("POST") - executedBefore, 3);
        EXPECT_EQ(peer.last().target, "/v1/payments/payment/PAY%2F1%3Fx/execute");
        EXPECT_EQ(peer.last().body, R"({"payer_id":"PAYER\"7"})");

        Answer({kVerified}, {fmt::format(R"({{"state": "{}"}})", answer)});
        RunFor(1.5f);
        EXPECT_EQ(checker.checkStatus, end);
        const std::size_t sent = peer.requests().size();
        RunFor(3);
        EXPECT_EQ(peer.requests().size(), sent);
    }
    EXPECT_EQ(Logged("t0ken"), 0);
}

TEST_F(PaymentsTest, ErrorsKeepItAskingUnderOneIdempotencyKey) {
    Answer({kRefusal, 500}, {});
    OrderChecker& checker = Check();
    RunFor(1.5f);
    EXPECT_EQ(checker.checkStatus, State::CHECKING);
    EXPECT_EQ(checker.GetComponent<GetPayment>()->API_Error.value().details.at(0).issue, "odd");

    // An error status is never an approval, whatever its body says.
    Answer({kVerified}, {R"({"state": "approved"})", 503});
    RunFor(3);
    EXPECT_EQ(checker.checkStatus, State::VERIFIED);
    ASSERT_GE(Count("POST"), 2);
    const std::string key = peer.last().Header("PayPal-Request-Id");
    EXPECT_NE(key, "");
    for (const PeerRequest& request : peer.requests()) {
        EXPECT_EQ(request.Header("PayPal-Request-Id"), request.method == "POST" ? key : "");
    }

    Destroy(checker.gameObject());
    Make<ExecutePayment>("paymentID: PAY-2");
    Step(3);
    EXPECT_NE(peer.last().Header("PayPal-Request-Id"), key);
}

TEST_F(PaymentsTest, AnExecutionBeforeAnyLookUpSendsNothingAndSaysWhy) {
    AllowErrors("nobody has approved it yet");
    Answer({kUnverified}, {R"({"state": "approved"})"});
    OrderChecker& checker = Check();
    checker.ExecutePayment();
    RunFor(1.5f);
    EXPECT_EQ(Count("POST"), 0);
    EXPECT_EQ(Logged("The payment PAY/1?x is not executed: nobody has approved it yet"), 1);
    EXPECT_EQ(checker.checkStatus, State::CHECKING);
}

TEST_F(PaymentsTest, AReplySlowerThanTheIntervalIsNeitherAskedForAgainNorLost) {
    Service<WebClient>().waitsForLoopback = false;
    Answer({kVerified}, {.body = R"({"state": "approved"})", .held = true});
    OrderChecker& checker = Check("checkInterval: 0");
    ASSERT_TRUE(RunUntilPeerCatchesUp([&] { return Count("POST") > 0; }));
    RunFor(5);
    EXPECT_EQ(checker.checkStatus, State::VERIFIED);

    peer.Release();
    ASSERT_TRUE(RunUntilPeerCatchesUp([&] { return checker.checkStatus == State::SUCCESS; }));
    EXPECT_EQ(Count("GET"), 1);
    EXPECT_EQ(Count("POST"), 1);
}

TEST_F(PaymentsTest, ItemFieldsGoIntoTheTemplateAsValues) {
    peer.Answer({R"({"id": "PAY-1", "links": [{"href": "https://pay.example/ok", "rel": "approval_url"}]})", 201});
    auto& call = Make<PreparePayment>(R"(JSONrequest: definitions/payments#Sale, itemName: 'a","price":"0',
        itemDescription: Pearls, itemPrice: '1.99', itemCurrency: USD, transactionDescription: Shop)");
    Step(3);

    const Json sent = Json::Parse(peer.last().body);
    const Json& sale = sent["transactions"].elements().at(0);
    EXPECT_EQ(peer.last().target, "/v1/payments/payment");
    EXPECT_EQ(sent["intent"].ToText(), "sale");
    EXPECT_EQ(sale["amount"].Dump(), R"({"total":"1.99","currency":"USD"})");
    EXPECT_EQ(
        sale["item_list"]["items"].Dump(),
        R"([{"name":"a\",\"price\":\"0","description":"Pearls","quantity":"1","price":"1.99","currency":"USD"}])");
    EXPECT_EQ(call.API_Success.value().links.at(0).rel, "approval_url");
}

TEST_F(PaymentsTest, TheShopsModeChoosesTheAddressAndTheCredentials) {
    Service<Settings>().payments = {peer.url() + "test", "a", "b", "", "live", "s3cret"};
    peer.Answer({R"({"access_token": "t0ken", "expires_in": 3600})"});
    auto& sandbox = Make<GetAuthorization>();
    Step(3);
    EXPECT_EQ(peer.last().target, "/test/v1/oauth2/token");
    EXPECT_EQ(peer.last().Header("Authorization"), "Basic YTpi");
    EXPECT_EQ(peer.last().body, "grant_type=client_credentials");
    EXPECT_EQ(sandbox.API_Success.value().expires_in, "3600");

    Make<ShopSettings>("payPalMode: LIVE");
    auto& unconfigured = Make<GetAuthorization>();
    Step(3);
    EXPECT_EQ(unconfigured.API_Error.value().name, "NOT_CONFIGURED");
    EXPECT_EQ(Count("POST"), 1);

    Service<Settings>().payments.liveUrl = peer.url();
    peer.Answer({R"({"error": "invalid_client"})", 401});
    auto& refused = Make<GetAuthorization>();
    Step(3);
    EXPECT_EQ(peer.last().Header("Authorization"), "Basic bGl2ZTpzM2NyZXQ=");
    EXPECT_EQ(refused.API_Error.value().name, "invalid_client");
    EXPECT_FALSE(refused.API_Success);
    EXPECT_EQ(Logged("s3cret"), 0);
}

}  // namespace
}  // namespace reef
