/*
 * Checks web requests against a local peer that records what it gets and answers as told. By
 * default the client waits for loopback replies, so Fetch can count on one step. Tests about
 * ordering and shutdown turn that wait off, hold replies back, and step until the state they need
 * is reached. The last test covers which addresses the browser takes.
 */
#include "engine/services/web_client.h"

#include "engine/services/browser.h"
#include "engine/services/json.h"
#include "engine/services/url.h"
#include "support/http_peer.h"
#include "support/world_test.h"

namespace reef {
namespace {

class WebClientTest : public WorldTest {
protected:
    static WebClient& client() { return Service<WebClient>(); }

    // The reply is shared with the client and must still be open right after Send, even for an
    // address that is refused at once. The step completes it.
    WebReply Fetch(WebRequest request) {
        const std::shared_ptr<WebReply> reply = client().Send(std::move(request));
        EXPECT_FALSE(reply->isDone());
        Step();
        EXPECT_TRUE(reply->isDone());
        return *reply;
    }

    HttpPeer peer;
};

TEST_F(WebClientTest, SendsFormsInOrderAndJsonWithHeadersPastAnyProxy) {
    // Nothing is expected to listen on port 1, so the request succeeds only by going past the
    // proxy. The variable belongs to the whole process and is unset again for the requests that
    // follow.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    peer.Answer({"pong"});
    EXPECT_EQ(Fetch(WebRequest::Get(peer.url() + "a?b=1")).text, "pong");
    unsetenv("http_proxy");
    EXPECT_EQ(peer.last().method + " " + peer.last().target, "GET /a?b=1");

    Fetch(WebRequest::PostForm(peer.url(), {{{"z", "a&b=ñ +"}, {"a", ""}}}));
    // Order is kept, z before a. A space becomes %20 and a plus %2B, ñ is escaped as its two UTF-8
    // bytes, and an empty value keeps its equals sign.
    EXPECT_EQ(peer.last().body, "z=a%26b%3D%C3%B1%20%2B&a=");

    WebRequest request = WebRequest::PostJson(peer.url(), Json::Object{{"id", 1}});
    // The line break would start a second header. It is dropped, so the rest stays in the value as
    // "Bearer xForged: 1".
    request.headers.emplace_back("Authorization", "Bearer x\r\nForged: 1");
    Fetch(request);
    EXPECT_EQ(peer.last().body, R"({"id":1})");
    EXPECT_EQ(peer.last().Header("Content-Type"), "application/json");
    EXPECT_EQ(peer.last().Header("Authorization"), "Bearer xForged: 1");
}

TEST_F(WebClientTest, FailuresHaveAnErrorAndOnlyAnErrorStatusHasAText) {
    // An error status keeps its body, while a reply one byte too long or cut off gives no partial
    // text. A redirect counts as a failure, whether it leads to a file or back to the peer.
    const std::pair<PeerReply, std::string> cases[] = {
        {{.body = "why", .status = 404}, "why"},
        {{.body = std::string(WebClient::kMaxReplyBytes + 1, 'x')}, ""},
        {{.body = "half of it", .hangsUp = true}, ""},
        {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, ""},
        {{.status = 302, .headers = {{"Location", "/again"}}}, ""},
    };
    for (const auto& [answer, text] : cases) {
        peer.Answer(answer);
        const WebReply reply = Fetch(WebRequest::Get(peer.url()));
        EXPECT_FALSE(reply.succeeded()) << answer.status;
        EXPECT_EQ(reply.text, text);
    }
    // A header too long for the library would be called a lack of memory.
    peer.Answer({.body = "x", .headers = {{"X-Padding", std::string(8 << 20, 'x')}}});
    EXPECT_EQ(Fetch(WebRequest::Get(peer.url())).error, "The reply's headers are too large");
    for (const char* url : {"", "file:///etc/passwd", "http://127.0.0.1:1/"}) {
        EXPECT_FALSE(Fetch(WebRequest::Get(url)).succeeded()) << url;
    }
}

TEST_F(WebClientTest, ASlowRequestHoldsUpOnlyThoseThatMustFollowIt) {
    // With the wait on, a step would be held up by the reply the peer keeps back.
    client().waitsForLoopback = false;
    peer.AnswerWith([](const PeerRequest& request) { return PeerReply{.held = request.target == "/slow"}; });
    const auto slow = client().Send({.url = peer.url() + "slow", .order = RequestOrder::Write});
    // Shares the Write order with the slow request, so it may not leave before that one is done.
    // The free request has the default order and overtakes both.
    const auto next = client().Send({.url = peer.url() + "next", .order = RequestOrder::Write});
    const auto free = client().Send({.url = peer.url() + "free"});

    while (!free->isDone() || peer.requests().size() < 2) Step();
    EXPECT_FALSE(slow->isDone());
    // These are the slow and the free one; the next has not been sent.
    EXPECT_EQ(peer.requests().size(), 2u);

    peer.Release();
    while (!next->isDone()) Step();
    EXPECT_TRUE(slow->succeeded());
}

TEST_F(WebClientTest, TheEndOfTheWorldSendsWhatIsLeftButGivesUpOnASilentPeer) {
    client().waitsForLoopback = false;
    // The reply never comes and the timeout is an hour, so the restart returns soon only if the
    // end of the world has a shorter bound of its own. The request was not stepped, yet must reach
    // the peer.
    peer.Answer({.held = true});
    client().Send({.url = peer.url(), .timeoutSeconds = 3600});
    Restart();
    EXPECT_EQ(peer.requests().size(), 1u);
}

TEST_F(WebClientTest, OnlyWebAddressesAreOpened) {
    // The shell characters must arrive unchanged, as part of the address.
    EXPECT_TRUE(Service<Browser>().Open("https://example.org/a?b=$(c)"));
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "example.org", "http://a b", ""}) {
        EXPECT_FALSE(Service<Browser>().Open(url)) << url;
    }
    // The refused addresses leave no trace here.
    EXPECT_EQ(Service<Browser>().lastOpened(), "https://example.org/a?b=$(c)");
    // The host merely begins like a loopback address; it is a name under example.org.
    EXPECT_FALSE(IsLoopbackUrl("http://127.0.0.1.example.org/"));
}

}  // namespace
}  // namespace reef
