/// A stand-in for the publisher's web service, for tests and development: real HTTP on the loopback interface, served
/// by threads of its own for as long as the object lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

class StandInServer {
public:
    struct Account {
        std::string name;
        std::string password;
        bool verified = true;
    };

    struct Options {
        /// 0 picks a free one.
        int port = 0;
        std::string apiKey;
        std::vector<Account> accounts;
        /// Under this signing domain, the publisher library's, an unverified account is refused with status 403.
        /// Under any other it is let in, and marked by its role.
        std::string strictDomain = "library.county-seat.example";
    };

    /// What happens to a request in place of being carried out.
    enum class Fault { None, Refuse, Stall, HangUp, Empty, Garbage };

    /// Throws when it cannot listen on the port.
    explicit StandInServer(Options options);
    ~StandInServer();

    int port() const;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

    /// From now on, for one method ("tracking.saveState") or for every request ("*"). Ends the stalls under way.
    /// Another process does the same with `POST /fault?method=tracking.saveState&kind=HangUp`.
    void SetFault(const std::string& method, Fault fault);
    /// The methods called since the last time of asking, in order.
    std::vector<std::string> TakeCalls();

private:
    class Http;

    std::unique_ptr<Http> _http;
};
