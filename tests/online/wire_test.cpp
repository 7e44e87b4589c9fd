// The bytes that the two clients send, and what they make of each reply, on a network that the test plays by hand.
#include "app/components.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/util/log.h"
#include "engine/util/strings.h"
#include "online/common/request_frame.h"
#include "online/game_stack/varnel_connector.h"
#include "online/publisher_stack/varnel_connector.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using CallResult = RestConnector::CallResult;

// The signed text is time, domain, nonce and method joined by semicolons, with the key used for
// the HMAC. The "ñ" enters it as a single question mark, not as its two UTF-8 bytes, so hashing
// the raw domain would give another value.
TEST(RequestFrameTest, SignsAsOpensslDoes) {
    // printf '1741176000;ma?ana.example;aB3xZ0;tracking.heartbeat' | openssl dgst -sha256 -hmac 'a test key'
    const RequestFrame frame{"1741176000", "mañana.example", "aB3xZ0"};
    EXPECT_EQ(frame.generateHash("a test key", "tracking.heartbeat"),
              "832202cdc628ed6c7513f565391b2f1f504a7c4c3ea751a4e47ebc3308e1002e");
}

// Common ground for both clients: a scripted network, a known clock and helpers that read the
// latest request. Nothing is answered until a test calls Answer, so a test decides what is still
// waiting when the next call is made.
class WireTest : public EngineTest {
protected:
    // The device's clock is set five hours behind UTC, so local time is 1741176000 - 18000 =
    // 1741158000. The two clients are told apart by which of these numbers they send.
    static constexpr int NOON_UTC = 1'741'176'000;
    static constexpr const char* STATS = R"(<statDefinitions name="Roads" type="Count"/>
        <statDefinitions name="Stadium" type="Enum"/><statDefinitions name="Parks" type="Count"/>)";

    // The components are registered in this constructor because the derived fixtures build their
    // nodes in theirs, which run after it.
    WireTest() {
        RegisterAllComponents();
        platform().deployment = {"https://service.example/", "key"};
        platform().secondsAheadOfUtc = -5 * 3600;
    }

    /// Brings a connector to a play session. The ids overlap, so that searching a body for one would find another.
    void Play(RestConnector& connector) {
        // Each call is answered before the next is made. The login's session id, 7abc, replaces
        // the 7first of the connect, and later bodies must carry the new one.
        connector.Connect({}, {});
        Answer(R"({"sessid":"7first"})");
        connector.Login("ana", "pass\"word", {}, {});
        Answer(R"({"sessid":"7abc","session_name":"SESS","user":{"uid":"12","name":"Ana"}})");
        connector.RegisterStats({}, {});
        // The reply gives ids as a number and as text, and both must be accepted. From here on
        // Roads is 7, Stadium 71 and Parks 710, which are the sids expected in the bodies below.
        Answer(R"({"Roads":7,"Stadium":"71","Parks":"710"})");
        connector.StartNewGame({}, {});
        Answer(R"({"psid":7})");
        platform().SetUtcNow(DateTime::FromUnixSeconds(NOON_UTC));
    }

    // The frames after the reply let the connector handle it, run its callbacks and send the next
    // call in its queue.
    void Answer(std::string body, int status = 200) {
        http().Answer(status, std::move(body));
        Frames();
    }
    ScriptedHttp& http() { return platform().scriptedHttp; }
    const HttpRequest& last() { return http().requests.back(); }
    std::string lastMethod() { return last().url.substr(last().url.rfind('/') + 1); }

    /// With H and N for the hash and the nonce, once they are seen to be in order.
    std::string LastBody() {
        // Hash and nonce differ from call to call, so their form is checked and they are then
        // replaced by fixed letters. The rest of the body can be compared as exact text, including
        // the order of its members and the spaces.
        const JsonNode body = JsonNode::Parse(last().body).value();
        EXPECT_THAT(body["hash"].AsText(), testing::MatchesRegex("[0-9a-f]{64}"));
        EXPECT_THAT(body["nonce"].AsText(), testing::MatchesRegex("[a-zA-Z0-9]{6}"));
        return ReplaceAll(ReplaceAll(last().body, body["hash"].AsText(), "H"), body["nonce"].AsText(), "N");
    }

    // A cookie is recognised only as the third of exactly three headers. An empty result therefore
    // also covers a request whose headers are arranged in some other way, which matters if a
    // header is ever added.
    static std::string CookieOf(const HttpRequest& request) {
        return request.headers.size() == 3 && request.headers[2].first == "Cookie" ? request.headers[2].second : "";
    }
};

class GameWireTest : public WireTest {
protected:
    // Building the node creates the connector that the static instance then refers to. The
    // configuration is passed in directly, so no file has to be loaded first.
    GameWireTest() {
        Build(std::string("<Node><VarnelConnector>") + STATS + "</VarnelConnector></Node>");
        connector = VarnelConnector::instance;
        connector->LoadConfig_Success(R"({"domain":"game"})");
    }

    // Makes a callback that appends its word to heard, so one list shows which of the callbacks
    // ran, and how often.
    Action Note(std::string word) {
        return [this, word] { heard.push_back(word); };
    }

    Handle<VarnelConnector> connector;
    std::vector<std::string> heard;
};

TEST_F(GameWireTest, PutsTheFrameFirstAndCountsLocalTime) {
    Play(*connector);
    // This is a copy of the oldest request, the connect that Play sent. Its body is a single zero
    // byte, not an empty string.
    const HttpRequest connect = http().requests.front();
    EXPECT_EQ(connect.url, "https://service.example/services/rest/service_system/connect");
    EXPECT_EQ(connect.body, std::string(1, '\0'));
    EXPECT_LE(connect.timeoutSeconds, 10);

    // The frame has no closing brace, since the game client puts its arguments after it. Each
    // expected text below begins with the comma and ends the object.
    const std::string frame =
        R"({"hash":"H", "domain_name":"game", "domain_time_stamp":"1741158000", "nonce":"N", "sessid":"7abc")";
    // Parks is staged twice: the later -3 replaces the 1 but keeps its first place, so the order
    // sent is Parks, Stadium, Roads. A Count goes out as a bare number even when staged as text,
    // while an Enum stays quoted.
    const auto stageStats = [&] {
        connector->SetStat("Parks", "1");
        connector->SetStat("Stadium", "Yes");
        connector->SetStat("Roads", 12);
        connector->SetStat("Parks", "-3");
        connector->CommitStats();
    };
    // The saved text shows the escaping: quotes, the line break and the control character are
    // escaped, while "ñ" goes out as it is. LogoutOnVarnel has no arguments, so just the closing
    // brace follows the frame.
    const std::pair<Action, std::string> calls[] = {
        {[&] { connector->Heartbeat({}, {}); }, R"(, "psid":"7", "time":"1741158000"})"},
        {stageStats, R"(, "psid":"7", "stats":[ {"sid":"710", "value":-3}, {"sid":"71", "value":"Yes"}, )"
                     R"({"sid":"7", "value":12} ]})"},
        {[&] { connector->SaveGame("\"ñ\"\n\x01", {}, {}); },
         R"(, "psid":"7", "state":{"data":"\"ñ\"\n\u0001"}, "format":"1"})"},
        {[&] { connector->CompleteGame(1234567, {}, {}); },
         R"(, "psid":"7", "score":"1234567", "stats":[ {"sid":"58", "value":"Yes"} ], "time":"1741158000"})"},
        {[&] { connector->LogoutOnVarnel({}, {}); }, "}"},
    };
    for (const auto& [call, arguments] : calls) {
        call();
        EXPECT_EQ(LastBody(), frame + arguments);
        EXPECT_THAT(last().headers,
                    ElementsAre(Pair("Accept", "application/json"), Pair("Content-Type", "application/json")));
        // Without this reply the next call would wait in the queue, and the loop would read the
        // same body again.
        Answer("true");
    }
}

TEST_F(GameWireTest, ConnectsWithoutAStoredLoginThatHasBeenDamaged) {
    // Each value would break the Cookie header in its own way: a line break would start another
    // header, a semicolon would end the cookie's value, and the others are empty or far too long.
    // The connect must still go out, without a cookie and with one warning.
    const std::string damaged[] = {"7abc\r\nX-Forwarded-For: 10.0.0.1", "7a;b", "", std::string(5000, 'a')};
    for (const std::string& session : damaged) {
        Preferences::SetString(connector->sessionKey(), session);
        Preferences::SetString("cookie", "SESS");
        connector->Connect({}, {});
        ASSERT_EQ(lastMethod(), "connect");
        EXPECT_EQ(CookieOf(last()), "") << session.substr(0, 40);
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("stored login is damaged"))) << session.substr(0, 40);
        Answer(R"({"sessid":"7first"})");
        EXPECT_TRUE(connector->isConnected());
        connector->Disconnect();
    }
}

// The session travels as a cookie on the connect, and later calls such as the heartbeat have none.
// After Logout, which sends nothing, the next connect must start without the old session.
TEST_F(GameWireTest, SendsItsStoredLoginWithTheConnectAloneAndLogsOutWithoutACall) {
    Play(*connector);
    connector->Disconnect();
    connector->Connect({}, {});
    EXPECT_EQ(CookieOf(last()), "SESS=7abc");
    Answer(R"({"sessid":"7abc","user":{"uid":"12"}})");
    connector->Heartbeat({}, {});
    EXPECT_EQ(CookieOf(last()), "");
    Answer("true");

    const size_t sent = http().requests.size();
    connector->Logout();
    EXPECT_EQ(http().requests.size(), sent);
    connector->Connect({}, {});
    EXPECT_EQ(CookieOf(last()), "") << "the cookie's name is kept, but not the session";
}

TEST_F(GameWireTest, HearsOfALoginForAStoredSessionAndForEveryAccountThatLogsIn) {
    int logins = 0;
    connector->onLogin.Add(this, [&] { ++logins; });
    // The same reply serves both connects, so the different outcomes below come from what the
    // device has stored and not from the server.
    const auto connect = [&] {
        connector->Connect({}, {});
        Answer(R"({"sessid":"7abc","user":{"uid":"12"}})");
        EXPECT_TRUE(connector->isLoggedIn());
    };
    connect();
    EXPECT_EQ(logins, 0) << "a user that this device never stored";
    connector->Disconnect();

    // With a session in storage, the same user in the reply now counts as a login, and the event
    // fires for the first time.
    Preferences::SetString(connector->sessionKey(), "7abc");
    connect();
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(connector->isVerified());

    connector->Login("uma", "secret", {}, {});
    Answer(R"({"sessid":"7u","session_name":"SESS","user":{"uid":"13","name":"Uma","roles":{"10":"unverified"}}})");
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(connector->uid(), 13);
    EXPECT_FALSE(connector->isVerified());
    // Uma's login raises the event, but nothing of an unverified account is stored. The session
    // found here is still the one that the test wrote itself.
    EXPECT_EQ(Preferences::GetString(connector->sessionKey()), "7abc");
    EXPECT_FALSE(Preferences::HasKey(connector->displayNameKey()));
    EXPECT_FALSE(Preferences::HasKey("cookie"));
}

TEST_F(GameWireTest, SendsOneCallAtATimeAndAFollowUpFirst) {
    Play(*connector);
    // The first save goes out at once and the other calls queue behind it. The new game, asked for
    // from within the callback of the list, must overtake the second save, which was queued
    // earlier.
    connector->StartHeartbeat();
    connector->SaveGame("1", {}, {});
    connector->CheckForSaves([&] { connector->StartNewGame({}, {}); }, {});
    connector->SaveGame("2", [] { throw std::runtime_error("a careless caller"); }, {});
    RunFor(31);  // The beat that falls due meanwhile is skipped.

    std::vector<std::string> sent;
    for (const char* reply : {"", "[]", R"({"psid":8})", "", "true"}) {
        ASSERT_EQ(http().waitingCount(), 1u);
        sent.push_back(lastMethod());
        // The fourth call is the second save, whose callback throws. CompleteGame is queued just
        // before that reply, so its being sent shows that the exception is logged and does not
        // stop the queue.
        if (sent.size() == 4) connector->CompleteGame(1, {}, {});
        Answer(reply);
    }
    EXPECT_THAT(sent, ElementsAre("saveState", "listSaves", "startGame", "saveState", "completeGame"));
    EXPECT_EQ(http().waitingCount(), 0u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a careless caller")));
}

TEST_F(GameWireTest, PicksTheFirstOfTheNewestSaves) {
    Play(*connector);
    connector->CheckForSaves({}, {});
    // Saves 2 and 3 share the newest date, so the earlier in the list wins and the resume asks for
    // 2. Ids and dates come both as numbers and as text, and 9000000000 does not fit into 32 bits.
    Answer(
        R"([{"gsid":1,"modifiedDate":5},{"gsid":"2","modifiedDate":"9000000000"},{"gsid":3,"modifiedDate":9000000000}])");
    connector->ResumeGame({}, {});
    EXPECT_THAT(last().body, HasSubstr(R"("gsid":"2")"));
    Answer(R"({"psid":9,"state":{"data":{"data":"the game"}}})");
    EXPECT_EQ(connector->loadedSaveData(), "the game");

    // An empty reply is a failure, not an empty list. It also clears the save found before, so
    // hasSave turns false.
    connector->CheckForSaves(Note("listed"), Note("failed"));
    Answer("");
    EXPECT_THAT(heard, ElementsAre("failed"));
    EXPECT_FALSE(connector->hasSave());
}

TEST_F(GameWireTest, WellFormedJsonOfTheWrongShapeIsAFailure) {
    Play(*connector);
    using Operation = void (VarnelConnector::*)(Action, Action);
    // These replies lack something that the operation needs: a numeric psid, a saved state, a list
    // of objects, or the ids of the other two statistics. The bare word Maintenance does not parse
    // as JSON at all.
    const std::pair<Operation, const char*> cases[] = {
        {&VarnelConnector::StartNewGame, R"({"psid":"soon"})"},
        {&VarnelConnector::ResumeGame, R"({"psid":9})"},
        {&VarnelConnector::CheckForSaves, R"({"error":"busy"})"},
        {&VarnelConnector::CheckForSaves, "[1]"},
        {&VarnelConnector::RegisterStats, R"({"Roads":1})"},
        {&VarnelConnector::Heartbeat, "Maintenance"},
        {&VarnelConnector::Connect, "[]"},
    };
    for (const auto& [operation, reply] : cases) {
        (*connector.*operation)(Note("succeeded"), Note("failed"));
        Answer(reply);
        // Taking the list and emptying it in one step gives the next case a clean start. A single
        // "failed" also rules out that both callbacks ran.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("failed")) << reply;
    }
    TakeErrors();
}

TEST_F(GameWireTest, AStatisticStagedDuringACommitWaitsForTheNext) {
    Play(*connector);
    connector->SetStat("Roads", 1);
    connector->SetStat("Parks", 1);
    connector->CommitStats();
    // The commit of Roads 1 and Parks 1 is still unanswered here. Its success may clear only what
    // it sent, so the next commit carries Roads 2 alone; clearing the whole stage would lose that
    // value.
    connector->SetStat("Roads", 2);
    Answer("true");
    connector->CommitStats();
    EXPECT_THAT(last().body, HasSubstr(R"("stats":[ {"sid":"7", "value":2} ])"));
    Answer("true");

    // With nothing staged the commit sends no request and calls neither callback, so a caller must
    // not wait for one of them.
    connector->CommitStats(Note("succeeded"), Note("failed"));
    EXPECT_EQ(http().waitingCount(), 0u);
    EXPECT_THAT(heard, IsEmpty());
}

// An empty deployment means that there is no service. Connect then reports failure without a
// request, and the single error taken at the end belongs to the missing file, so the failed
// connect logged none.
TEST_F(GameWireTest, WithNoServiceConnectFailsAtOnceAndQuietly) {
    platform().deployment = {};
    connector->LoadConfig("WebConfigQS.json", [&] { connector->Connect(Note("online"), Note("offline")); }, {});
    Frames(2);
    EXPECT_THAT(heard, ElementsAre("offline"));
    EXPECT_THAT(http().requests, IsEmpty());

    connector->LoadConfig("Missing.json", {}, Note("no configuration"));
    Frames(2);
    EXPECT_EQ(heard.back(), "no configuration");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Config failed to load")));
}

TEST_F(GameWireTest, PlainHttpGoesOnlyToThisMachine) {
    // The second address merely begins like localhost, and in the third the part before the @ is
    // user information, so the host is far.example. Comparing just the start of the address would
    // let both through.
    for (const char* origin :
         {"http://service.example", "http://localhost.example", "http://127.0.0.1:1@far.example"}) {
        platform().deployment.serviceUrl = origin;
        connector->LoadConfig_Success(R"({"domain":"game"})");
        connector->Connect({}, {});
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("https://"))) << origin;
    }
    EXPECT_THAT(http().requests, IsEmpty());
}

// Tests the other client, which shares the scripted network but has its own rules for frame,
// clock, cookie and storage. It is fetched from the built node, and its callbacks receive a result
// code.
class PublisherWireTest : public WireTest {
protected:
    PublisherWireTest() {
        // The listener is added before the connector is built, so the log used to look for secrets
        // includes what is written during its creation and configuration.
        Log::onMessage.Add(this, [this](LogKind, const std::string& line) { log += line; });
        connector =
            Build(std::string("<Node><PublisherConnector domain='library'>") + STATS + "</PublisherConnector></Node>")
                .GetComponent<Varnel::VarnelConnector>();
        connector->LoadConfig({}, {});
    }

    Handle<Varnel::VarnelConnector> connector;
    std::vector<CallResult> results;
    // Passed both as the success and as the failure callback, so the code tells the outcome and
    // the number of entries shows that each call ended once.
    RestConnector::Callback note = [this](CallResult result) { results.push_back(result); };
    std::string log;
};

TEST_F(PublisherWireTest, AConfigurationCannotSendPasswordsOverPlainHttp) {
    // The address comes from the configuration here, not from the deployment. It is refused on
    // loading, and a later Connect must not use it either; the one error covers both steps.
    EXPECT_NE(connector->LoadConfig_Success(R"({"domain":"d", "restUrl":"http://far.example/"})"), CallResult::Success);
    connector->Connect({}, {});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("https://")));
    EXPECT_THAT(http().requests, IsEmpty());
}

TEST_F(PublisherWireTest, PutsTheArgumentsFirstCountsUtcAndAlwaysSendsItsCookie) {
    Play(*connector);
    // The reverse of the game client: the arguments open the object and the frame closes it, with
    // the time in UTC. The expected body is therefore arguments + frame.
    const std::string frame =
        R"("hash":"H", "domain_name":"library", "domain_time_stamp":"1741176000", "nonce":"N", "sessid":"7abc"})";
    const auto stageStats = [&] {
        // This client sends a value as it was staged: the text "12" keeps its quotes and the bare
        // 12 has none, although both statistics are of the type Count.
        connector->SetStat("Roads", "12");
        connector->SetStat("Parks", JsonNode::Bare("12"));
        connector->CommitStats({}, {});
    };
    const std::pair<Action, std::string> calls[] = {
        {[&] { connector->Heartbeat({}, {}); }, R"({"psid":"7", "time":"1741176000", )"},
        {stageStats, R"({"psid":"7", "stats":[ {"sid":"7", "value":"12"}, {"sid":"710", "value":12} ], )"},
        {[&] { connector->CompleteGame(50, {}, {}); }, R"({"psid":"7", "score":"50", "time":"1741176000", )"},
    };
    for (const auto& [call, arguments] : calls) {
        call();
        EXPECT_EQ(LastBody(), arguments + frame);
        EXPECT_EQ(CookieOf(last()), "SESS=7abc");
        Answer("true");
    }
    // Everything that this client stores is one JSON record under one key, so the exact match also
    // shows that nothing else was written.
    EXPECT_THAT(
        platform().memoryStorage.values,
        ElementsAre(Pair("varnel.persistentdata", R"({"cookie":"SESS", "session":"7abc", "displayName":"Ana"})")));

    if (Application::isDevelopmentBuild()) EXPECT_THAT(log, HasSubstr("Sending request user.login:"));
    // The password is looked for with its quote escaped, the way it stands in a JSON body. Both
    // session ids must be absent as well, the replaced one included.
    for (const char* secret : {"7abc", "7first", "pass\\\"word"}) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

TEST_F(PublisherWireTest, ConnectsWithItsCookieAndLogsOutWithoutACall) {
    Play(*connector);
    // Disconnect leaves the stored login alone, so the next connect presents it. Logout forgets
    // it, again without a request.
    connector->Disconnect();
    connector->Connect({}, {});
    EXPECT_EQ(CookieOf(last()), "SESS=7abc");
    Answer(R"({"sessid":"7abc","user":{"uid":"12","name":"Ana"}})");

    const size_t sent = http().requests.size();
    connector->Logout();
    EXPECT_EQ(http().requests.size(), sent);
    connector->Connect({}, {});
    EXPECT_EQ(CookieOf(last()), "");
}

TEST_F(PublisherWireTest, ARefusedLoginDropsTheCookieButKeepsTheRecord) {
    Play(*connector);
    // The first two replies count as an unverified user, one by its status and one by its failure
    // text. The third has status 401 with "403" as its body, and the status must decide.
    for (const HttpReply& refusal :
         {HttpReply::Answered(403, ""), HttpReply::Failed("FORBIDDEN"), HttpReply::Answered(401, "403")}) {
        connector->Login("ben", "guess", note, note);
        http().Answer(refusal);
        Frames();
    }
    EXPECT_THAT(results, ElementsAre(CallResult::Error_UnverifiedUser, CallResult::Error_UnverifiedUser,
                                     CallResult::Error_InvalidCredentials));
    EXPECT_EQ(CookieOf(last()), "");
    // The refused logins leave the stored record in place, though its cookie is no longer sent. It
    // takes a Logout to remove it.
    EXPECT_EQ(platform().memoryStorage.values.size(), 1u);
    connector->Logout();
    EXPECT_THAT(platform().memoryStorage.values, IsEmpty());
}

// The order matters, since each result depends on the state so far: the first three calls run
// unconnected, and SetConnected(true) then changes the ground for the last two. CommitStats fails
// with nothing staged, and Connect succeeds at once because the connection is already marked as
// made.
TEST_F(PublisherWireTest, WhatCannotBeSentEndsAtOnceWithItsCode) {
    connector->StartNewGame(note, note);
    connector->ResumeGame(note, note);
    connector->CompleteGame(1, note, note);
    connector->SetConnected(true);
    connector->CommitStats(note, note);
    connector->Connect(note, note);
    EXPECT_THAT(results, ElementsAre(CallResult::Error_Disconnected, CallResult::Error_Unknown,
                                     CallResult::Error_NoUser, CallResult::Error_Unknown, CallResult::Success));
    EXPECT_THAT(http().requests, IsEmpty());
    EXPECT_EQ(TakeErrors().size(), 2u);
}

}  // namespace
