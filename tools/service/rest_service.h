/// The methods of the stand-in web service, with their state in memory. It shares no code with the game's clients, so
/// that it can catch their mistakes.
#pragma once

#include <map>
#include <nlohmann/json.hpp>

#include "service/stand_in_server.h"

class RestService {
public:
    struct Reply {
        int status;
        std::string body;
    };

    explicit RestService(StandInServer::Options options) : _options(std::move(options)) {}

    /// `method` is in the dotted form, and `cookie` is the request's Cookie header.
    Reply Call(const std::string& method, const std::string& body, const std::string& cookie);

private:
    using Json = nlohmann::json;

    /// Each edition signs with a domain of its own, and a user has one saved game in each.
    struct Player {
        int uid = 0;
        std::string domain;

        auto operator<=>(const Player&) const = default;
    };

    struct Save {
        int gsid;
        int64_t modifiedDate;
        Json state;
    };

    Json Connect(const std::string& cookie);
    Json CallSigned(const std::string& method, const Json& call);
    void CheckSignature(const std::string& method, const Json& call) const;
    Json Login(const Json& call);
    Json Track(const std::string& method, const Player& player, const Json& call);
    Json RegisterStats(const Json& call);
    void CheckStats(const Json& call) const;
    Json ListSaves(const Player& player, const Json& call) const;
    Json ResumeGame(const Player& player, const Json& call);
    int OpenPlaySession(const Player& player);
    std::string OpenSession(int uid);
    Json DescribeSession(const std::string& sessid) const;
    /// Users are numbered from 1, in the order of the accounts.
    const StandInServer::Account& account(int uid) const { return _options.accounts.at(uid - 1); }

    StandInServer::Options _options;
    std::map<std::string, int> _sessions;  // The user of each, or 0.
    std::map<int, Player> _playSessions;
    std::map<Player, Save> _saves;
    std::map<std::string, std::string> _statIds;    // By name.
    std::map<std::string, std::string> _statTypes;  // By id.
    int _lastId = 100;
};
