/*
 * Starts transfers in the page and polls them. The page returns a progress object for each, which
 * is kept beside its completion until Update finds it done, so no completion runs from within Send
 * or FetchSiteFile.
 */
#include "engine/platform/web/fetch_client.h"

#include "engine/platform/web/host.h"

using emscripten::val;

void FetchClient::Send(const HttpRequest& request, Completion done) {
    val headers = val::array();
    for (const auto& [name, value] : request.headers) headers.call<void>("push", val::array(std::vector{name, value}));

    val description = val::object();
    description.set("url", request.url);
    description.set("headers", headers);
    description.set("timeoutSeconds", request.timeoutSeconds);
    description.set("maxReplyBytes", request.maxReplyBytes);
    if (request.method == HttpRequest::Method::Post) {
        description.set("method", "POST");
        // This is a view into the caller's request, so the page has to copy it before "send"
        // returns.
        description.set("body", ViewOf(request.body));
    }
    _transfers.push_back({Host().call<val>("send", description), std::move(done)});
}

void FetchClient::FetchSiteFile(const std::string& path, Completion done) {
    _transfers.push_back({Host().call<val>("fetchSiteFile", path), std::move(done)});
}

void FetchClient::Update() {
    _transfers.remove_if([](const Transfer& transfer) {
        const val& progress = transfer.progress;
        if (!progress["done"].as<bool>()) return false;
        const auto error = progress["error"].as<std::string>();
        // The error text alone decides. When it is empty, the status is passed on whatever its
        // value.
        transfer.done(error.empty()
                          ? HttpReply::Answered(progress["status"].as<int>(), progress["body"].as<std::string>())
                          : HttpReply::Failed(error));
        // Removes the transfer, so that its completion is not run again at the next Update.
        return true;
    });
}
