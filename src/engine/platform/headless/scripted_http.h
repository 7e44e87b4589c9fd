#pragma once

#include <deque>

#include "engine/platform/http.h"

/// A network on which a test plays the server: requests wait, in order, until it answers them.
class ScriptedHttp final : public HttpClient {
public:
    void Send(const HttpRequest& request, Completion done) override {
        requests.push_back(request);
        if (server) {
            done(server(request));
        } else {
            _waiting.push_back(std::move(done));
        }
    }

    size_t waitingCount() const { return _waiting.size(); }
    /// Answers the request that has waited longest. The game hears of it in the next frame.
    void Answer(HttpReply reply) {
        _waiting.at(0)(std::move(reply));
        _waiting.pop_front();
    }
    void Answer(int status, std::string body) { Answer(HttpReply::Answered(status, std::move(body))); }

    /// Every request made so far.
    std::vector<HttpRequest> requests;
    /// When set, answers each request as it is made.
    std::function<HttpReply(const HttpRequest&)> server;

private:
    std::deque<Completion> _waiting;
};
