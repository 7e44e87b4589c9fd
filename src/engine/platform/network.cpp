/*
 * Starts web requests and streaming reads, and holds every reply back until Update hands it out.
 * Each callback is wrapped by DeliverLater before the request is checked, so a request turned down
 * here fails by the same delayed route as one that the platform answers. The overloads that return
 * a future call the callback ones, with the Network itself as the owner.
 */
#include "engine/platform/network.h"

#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/util/log.h"

namespace {

// Header values can hold text from a server or from storage, where a line break would smuggle in another header.
bool HasSoundHeaders(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        // The length of 3 is spelled out because the set includes a NUL, at which a view made from
        // the bare literal would end.
        if ((name + value).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return false;
    }
    return true;
}

Network::Callback Resolving(const Future<HttpReply>& future) {
    return [future](const HttpReply& reply) { future.Resolve(reply); };
}

}  // namespace

Future<HttpReply> Network::Send(const HttpRequest& request) {
    Future<HttpReply> future;
    Send(request, &Get(), Resolving(future));
    return future;
}

void Network::Send(const HttpRequest& request, const Object* owner, Callback callback) {
    HttpClient::Completion done = Get().DeliverLater(owner, std::move(callback));
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        done(HttpReply::Failed("Not a web address: '" + request.url + "'"));
    } else if (!HasSoundHeaders(request)) {
        done(HttpReply::Failed("A header holds a line break"));
    } else {
        Platform::Get().http().Send(request, std::move(done));
    }
}

Future<HttpReply> Network::ReadStreamingAsset(const std::string& path) {
    Future<HttpReply> future;
    ReadStreamingAsset(path, &Get(), Resolving(future));
    return future;
}

void Network::ReadStreamingAsset(const std::string& path, const Object* owner, Callback callback) {
    HttpClient::Completion done = Get().DeliverLater(owner, std::move(callback));
    if (IsContainedPath(path)) {
        Platform::Get().ReadStreamingAsset(path, std::move(done));
    } else {
        done(HttpReply::Failed("'" + path + "' is outside the streaming folder"));
    }
}

std::string Network::streamingAssetsPath() { return Platform::Get().assetFolder() + "/streaming"; }

void Network::Update() {
    Platform::Get().http().Update();
    // The list is swapped out first. A callback may start a request that is turned down at once,
    // and that reply then lands in the fresh list for the next Update, not in the vector being
    // walked.
    for (const Action& deliver : std::exchange(_arrived, {})) LogExceptions(deliver);
}

HttpClient::Completion Network::DeliverLater(const Object* owner, Callback callback) {
    // The outer guard is for this Network, whose list the completion writes to; the inner one is
    // for the callback's owner.
    return Guard(this, [this, guarded = Callback(Guard(owner, std::move(callback)))](HttpReply reply) {
        _arrived.push_back([guarded, reply = std::move(reply)] { guarded(reply); });
    });
}
