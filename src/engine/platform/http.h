#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// A GET or POST to an http or https address.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeoutSeconds = 20;
    size_t maxReplyBytes = 4 << 20;
};

/// What came of a request, or of a read from the streaming folder.
struct HttpReply {
    /// The server's answer. A status outside 200-299 gets an error text that names it: "HTTP 403".
    static HttpReply Answered(int status, std::string body);
    /// No complete answer arrived.
    static HttpReply Failed(std::string error);

    bool ok() const { return error.empty(); }
    bool isNetworkError() const { return status == 0; }

    int status = 0;
    std::string body;
    std::string error;
};

/// A platform's way onto the network. Game code goes through `Network`.
class HttpClient {
public:
    using Completion = std::function<void(HttpReply)>;

    virtual ~HttpClient() = default;

    /// Starts the request without blocking. `done` runs exactly once, unless the client is destroyed first.
    virtual void Send(const HttpRequest& request, Completion done) = 0;
    /// Moves the transfers along; called once a frame.
    virtual void Update() {}
    /// Blocks for that long if a transfer is under way, or until it ends. Keeps a simulated clock from outrunning it.
    virtual void Wait(float /*seconds*/) {}
};
