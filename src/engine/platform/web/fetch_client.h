#pragma once

#include <emscripten/val.h>

#include <list>

#include "engine/platform/http.h"

/// Requests through the browser's fetch, by way of web/src/network.js.
class FetchClient final : public HttpClient {
public:
    void Send(const HttpRequest& request, Completion done) override;
    /// Gets one of the site's own files, by its path from the page.
    void FetchSiteFile(const std::string& path, Completion done);
    void Update() override;

private:
    struct Transfer {
        emscripten::val progress;
        Completion done;
    };

    std::list<Transfer> _transfers;
};
