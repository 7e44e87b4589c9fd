#pragma once

#include <vector>

#include "engine/platform/http.h"
#include "engine/routines/future.h"
#include "engine/util/service.h"

/// Web requests and reads of the streaming folder. None blocks, and no reply comes before the next frame.
/// Await the reply in a routine, or name an owner and a callback, which is dropped if the owner goes first.
class Network : public Service<Network>, public Object {
public:
    using Callback = std::function<void(const HttpReply&)>;

    static Future<HttpReply> Send(const HttpRequest& request);
    static void Send(const HttpRequest& request, const Object* owner, Callback callback);

    /// The path is relative to the streaming folder ("VO/Welcome.mp3"), and cannot leave it.
    static Future<HttpReply> ReadStreamingAsset(const std::string& path);
    static void ReadStreamingAsset(const std::string& path, const Object* owner, Callback callback);
    /// Where the streaming folder is, for messages.
    static std::string streamingAssetsPath();

    /// Hands out the replies that have arrived.
    void Update();

private:
    HttpClient::Completion DeliverLater(const Object* owner, Callback callback);

    std::vector<Action> _arrived;
};
