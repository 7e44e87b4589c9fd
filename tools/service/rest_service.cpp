/*
 * Answers the calls of a web service out of maps in memory. Call is the one way in: system.connect
 * hands out a session, and every other method needs a valid signature and a known session before
 * CallSigned acts on it. Login and logout change the session, while Track serves the play
 * sessions, saves and statistics of a verified user. A Refusal thrown on the way becomes a status
 * and a JSON error in Call. Nothing here takes a lock, so calls must come one at a time.
 */
#include "service/rest_service.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <ctime>
#include <span>

namespace {

constexpr const char* SESSION_NAME = "county_session";
constexpr const char* COMPLETION_SID = "58";

struct Refusal {
    int status;
    std::string reason;
};

std::string ToHex(std::span<const unsigned char> bytes) {
    std::string hex;
    // The byte 0xa7 gives "a7": 0xa7 >> 4 is 10, which picks 'a', and 0xa7 & 15 is 7, which picks
    // '7'.
    for (const unsigned char byte : bytes) hex += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return hex;
}

// Both throw a JSON exception for a member that is missing or is not text, which makes the call a bad request.
std::string Text(const nlohmann::json& object, const char* name) { return object.at(name).get<std::string>(); }
// Numbers travel as text: "120" gives 120, while a bare 120 is turned down by Text.
int Number(const nlohmann::json& object, const char* name) {
    return nlohmann::json::parse(Text(object, name)).get<int>();
}

}  // namespace

RestService::Reply RestService::Call(const std::string& method, const std::string& body, const std::string& cookie) {
    try {
        // Connecting needs no body, so only the other methods have theirs parsed.
        const Json answer = method == "system.connect" ? Connect(cookie) : CallSigned(method, Json::parse(body));
        // By default dump throws on text that is not valid UTF-8, and a call already carried out
        // would be answered with 400. With replace, a substitute character goes out instead.
        return {200, answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
    } catch (const Refusal& refusal) {
        return {refusal.status, Json{{"error", refusal.reason}}.dump()};
    } catch (const Json::exception&) {
        return {400, R"({"error":"malformed call"})"};
    }
}

RestService::Json RestService::Connect(const std::string& cookie) {
    const std::string prefix = SESSION_NAME + std::string("=");
    const std::string sessid = cookie.starts_with(prefix) ? cookie.substr(prefix.size()) : "";
    // An unknown or missing cookie is no error: it gets a new session with user 0, which stands
    // for nobody logged in.
    return DescribeSession(_sessions.contains(sessid) ? sessid : OpenSession(0));
}

std::string RestService::OpenSession(int uid) {
    std::array<unsigned char, 16> random{};
    if (RAND_bytes(random.data(), random.size()) != 1) throw Refusal{500, "no randomness"};
    return _sessions.emplace(ToHex(random), uid).first->first;
}

RestService::Json RestService::DescribeSession(const std::string& sessid) const {
    const int uid = _sessions.at(sessid);
    Json user{{"uid", uid}};
    // account() counts from 1, so it must not be asked for user 0.
    if (uid != 0) {
        user["name"] = account(uid).name;
        user["roles"] = account(uid).verified ? Json{{"2", "player"}} : Json{{"10", "unverified"}};
    }
    return {{"sessid", sessid}, {"session_name", SESSION_NAME}, {"user", user}};
}

void RestService::CheckSignature(const std::string& method, const Json& call) const {
    // For instance "1700000000;a.example;n1;user.login". The method is the one being called, not a
    // member of the body, so a hash made for one method does not pass for another.
    const std::string message =
        Text(call, "domain_time_stamp") + ";" + Text(call, "domain_name") + ";" + Text(call, "nonce") + ";" + method;
    std::array<unsigned char, 32> digest{};
    HMAC(EVP_sha256(), _options.apiKey.data(), static_cast<int>(_options.apiKey.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), nullptr);
    const std::string expected = ToHex(digest);
    const std::string given = Text(call, "hash");
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must agree
    // first: 32 bytes make 64 lowercase digits.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), given.size()) != 0) {
        throw Refusal{401, "wrong signature"};
    }
}

RestService::Json RestService::CallSigned(const std::string& method, const Json& call) {
    CheckSignature(method, call);
    const auto session = _sessions.find(Text(call, "sessid"));
    if (session == _sessions.end()) throw Refusal{401, "unknown session"};

    // Login comes before the check for user 0, since a session that nobody has logged in to must
    // be able to get this far.
    if (method == "user.login") return Login(call);
    if (method == "user.logout") {
        _sessions.erase(session);
        return true;
    }
    const int uid = session->second;
    if (uid == 0) throw Refusal{401, "not logged in"};
    if (!account(uid).verified) throw Refusal{403, "unverified account"};
    return Track(method, {uid, Text(call, "domain_name")}, call);
}

RestService::Json RestService::Login(const Json& call) {
    for (int uid = 1; uid <= std::ssize(_options.accounts); ++uid) {
        if (account(uid).name != Text(call, "username") || account(uid).password != Text(call, "password")) continue;
        if (!account(uid).verified && Text(call, "domain_name") == _options.strictDomain) {
            throw Refusal{403, "unverified account"};
        }
        // A login replaces the session, so the client must go on with the sessid in the answer.
        // The refusals leave the old one in place.
        _sessions.erase(Text(call, "sessid"));
        return DescribeSession(OpenSession(uid));
    }
    throw Refusal{401, "wrong name or password"};
}

RestService::Json RestService::Track(const std::string& method, const Player& player, const Json& call) {
    if (method == "tracking.registerStats") return RegisterStats(call);
    if (method == "tracking.listSaves") return ListSaves(player, call);
    if (method == "tracking.resumeGame") return ResumeGame(player, call);
    if (method == "tracking.startGame") {
        // The old save is gone as soon as a new game starts, not when that game is first saved.
        _saves.erase(player);
        return {{"psid", OpenPlaySession(player)}};
    }

    const auto requirePlaySession = [&] {
        const auto play = _playSessions.find(Number(call, "psid"));
        if (play == _playSessions.end() || play->second != player) throw Refusal{403, "not your play session"};
    };
    if (method == "tracking.heartbeat") {
        requirePlaySession();
    } else if (method == "tracking.saveStats") {
        requirePlaySession();
        CheckStats(call);
    } else if (method == "tracking.saveState") {
        requirePlaySession();
        // Saving again keeps the gsid. If the last number given out was 104, the first save gets
        // 105, and so does each later one until the save is erased.
        const int gsid = _saves.contains(player) ? _saves.at(player).gsid : ++_lastId;
        _saves[player] = {gsid, std::time(nullptr), call.at("state")};
    } else if (method == "tracking.completeGame") {
        requirePlaySession();
        // Checked before the erasure, so that a refused completion leaves the save in place.
        if (call.contains("stats")) CheckStats(call);
        _saves.erase(player);
    } else {
        throw Refusal{404, "no such method"};
    }
    return true;
}

RestService::Json RestService::RegisterStats(const Json& call) {
    Json ids = Json::object();
    for (const Json& stat : call.at("stats")) {
        std::string& sid = _statIds[Text(stat, "adminName")];
        // An empty id means that the name is new. Registering a name again returns the same id,
        // but takes over the new type.
        if (sid.empty()) sid = std::to_string(++_lastId);
        _statTypes[sid] = Text(stat, "statType");
        ids[Text(stat, "adminName")] = sid;
    }
    return ids;
}

void RestService::CheckStats(const Json& call) const {
    for (const Json& stat : call.at("stats")) {
        // This id needs no registration. Those from RegisterStats start above 100, so they cannot
        // clash with it.
        if (Text(stat, "sid") == COMPLETION_SID) continue;
        const auto type = _statTypes.find(Text(stat, "sid"));
        if (type == _statTypes.end()) throw Refusal{400, "unknown statistic"};
        if (type->second == "count" && !stat.at("value").is_number()) throw Refusal{400, "a count must be a number"};
    }
}

RestService::Json RestService::ListSaves(const Player& player, const Json& call) const {
    if (Number(call, "uid") != player.uid) throw Refusal{403, "not your saves"};
    Json list = Json::array();
    if (const auto save = _saves.find(player); save != _saves.end()) {
        list.push_back({{"gsid", save->second.gsid}, {"modifiedDate", save->second.modifiedDate}});
    }
    return list;
}

RestService::Json RestService::ResumeGame(const Player& player, const Json& call) {
    const auto save = _saves.find(player);
    // A gsid from before a new start or a completion no longer matches. The save itself stays, and
    // can be resumed again.
    if (save == _saves.end() || save->second.gsid != Number(call, "gsid")) throw Refusal{403, "not your save"};
    return {{"psid", OpenPlaySession(player)}, {"state", {{"data", save->second.state}}}};
}

int RestService::OpenPlaySession(const Player& player) {
    // Play sessions, saves and statistics draw on one counter, so an id of one kind passed as
    // another finds nothing.
    _playSessions[++_lastId] = player;
    return _lastId;
}
