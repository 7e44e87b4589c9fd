/*
 * Checks requests at two levels. NetworkTest uses scripted replies to see who hears them and which
 * requests are refused, while RealNetworkTest talks to a local HTTP server on a thread of its own.
 * In both, replies are delivered only as frames run, so a test must pump frames before it reads a
 * result.
 */
#include "engine/platform/network.h"

#include <httplib.h>

#include <future>

#include "support/engine_test.h"

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

class NetworkTest : public EngineTest {};

TEST_F(NetworkTest, RepliesForOwnersThatAreGoneAreDropped) {
    std::vector<std::string> heard;
    // Asks twice per node, once with a callback tied to the node and once from a routine on its
    // component, so both kinds of owner are covered.
    const auto ask = [&](Node& node) {
        Network::Send({.url = "https://county.test/"}, &node,
                      [&](const HttpReply& reply) { heard.push_back(reply.body); });
        node.AddComponent<Component>().StartRoutine([&]() -> Routine {
            const HttpRequest request{.url = "https://county.test/"};
            const HttpReply reply = co_await Network::Send(request);
            heard.push_back(reply.body);
        });
    };
    Node& leaver = Node::Create("Leaver");
    ask(leaver);
    ask(Node::Create("Stayer"));
    // Answers go out in the order of asking: "a" and "b" to Leaver, "c" and "d" to Stayer.
    for (const char* body : {"a", "b", "c", "d"}) platform().scriptedHttp.Answer(200, body);
    EXPECT_THAT(heard, testing::IsEmpty());

    // Falls between the answer and its delivery, the moment at which a reply could reach an owner
    // that no longer exists.
    leaver.DestroyImmediate();
    Frames();
    EXPECT_THAT(heard, testing::ElementsAre("c", "d"));
}

TEST_F(NetworkTest, UnsafeRequestsNeverLeave) {
    const Future<HttpReply> replies[] = {
        Network::Send({.url = "file:///etc/passwd"}),
        Network::Send({.url = "/services/rest/service_system/connect"}),
        Network::Send({.url = "https://county.test/", .headers = {{"Cookie", "a=b\r\nX-Admin: yes"}}}),
        Network::ReadStreamingAsset("../resources/Sprites/index.txt"),
        Network::ReadStreamingAsset("no such file"),
    };
    Frames();
    for (const auto& reply : replies) EXPECT_FALSE(reply.value().ok());
    // The refusals above are errors made locally; nothing was handed to the transport.
    EXPECT_TRUE(platform().scriptedHttp.requests.empty());
}

class RealNetworkTest : public EngineTest {
protected:
    RealNetworkTest() {
        platform().UseRealNetwork();
        _server.Post("/echo", [](const auto& request, auto& response) {
            response.set_content(request.get_header_value("Cookie") + "|" + request.body, "text/plain");
        });
        _server.Get("/forbidden", [](const auto&, auto& response) { response.status = 403; });
        _server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/large"); });
        _server.Get("/large", [](const auto&, auto& response) { response.body.assign(100'000, 'x'); });
        // Holds the reply back until the test ends. A promise gives out its future once, so a test
        // can fetch this address only once.
        _server.Get("/stalled", [this](const auto&, auto&) { _testEnded.get_future().wait(); });
        // Closes each connection after one request, so no idle connection keeps a server thread
        // busy.
        _server.set_keep_alive_max_count(1);
        // Binding comes before the listener thread starts, so the port is known here and cannot be
        // taken by another program.
        _origin = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        _listener = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::yield();
    }
    ~RealNetworkTest() override {
        // The order matters: a stalled handler must be released before the server can finish, and
        // the thread must be joined before its destructor runs, which would otherwise end the
        // program.
        _testEnded.set_value();
        _server.stop();
        _listener.join();
    }

    // Runs frames until the reply is in. It has no limit of its own and relies on the request's
    // timeout to end.
    HttpReply Fetch(const HttpRequest& request) {
        const Future<HttpReply> reply = Network::Send(request);
        while (!reply.done()) Frames();
        return reply.value();
    }

    std::string _origin;

private:
    httplib::Server _server;
    std::thread _listener;
    std::promise<void> _testEnded;
};

TEST_F(RealNetworkTest, PostsHeadersAndBinaryBodies) {
    const HttpReply reply = Fetch({HttpRequest::Method::Post, _origin + "/echo", {{"Cookie", "SESS=7"}}, "\0é"s});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.body, "SESS=7|\0é"s);
}

TEST_F(RealNetworkTest, TellsErrorStatusesFromNetworkFailures) {
    const HttpReply forbidden = Fetch({.url = _origin + "/forbidden"});
    EXPECT_THAT(forbidden.error, HasSubstr("403"));
    EXPECT_FALSE(forbidden.isNetworkError());
    // Redirects are reported, not followed; following this one would have fetched /large without
    // an error.
    EXPECT_THAT(Fetch({.url = _origin + "/moved"}).error, HasSubstr("302"));

    // One byte less than the 100'000 that /large sends.
    EXPECT_THAT(Fetch({.url = _origin + "/large", .maxReplyBytes = 99'999}).error, HasSubstr("too large"));
    EXPECT_THAT(Fetch({.url = _origin + "/stalled", .timeoutSeconds = 0.1f}).error, HasSubstr("Timeout"));
    EXPECT_TRUE(Fetch({.url = "http://127.0.0.1:1/"}).isNetworkError());
}

}  // namespace
