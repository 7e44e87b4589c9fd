#pragma once

#include <map>
#include <memory>

#include "engine/platform/http.h"

/// HTTP and HTTPS through libcurl, stepped once a frame. Certificates are checked and redirects are not followed.
class CurlClient final : public HttpClient {
public:
    CurlClient();
    ~CurlClient() override;

    void Send(const HttpRequest& request, Completion done) override;
    void Update() override;
    void Wait(float seconds) override;

private:
    struct Transfer;

    void* _multi = nullptr;  // Made for the first request, so that an offline game never pays for TLS set-up.
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
};
