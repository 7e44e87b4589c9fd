/*
 * Runs HTTP requests side by side on one thread through a libcurl multi handle. Send wraps each
 * request in a Transfer, which owns the easy handle and collects the reply, and files it under
 * that handle. Update moves the transfers on and hands each finished one's reply to its
 * completion; Wait repeats Update until none are left or time runs out. Completions therefore run
 * inside Send, Update or Wait.
 */
#include "engine/platform/desktop/curl_client.h"

#include <curl/curl.h>

#include <chrono>

struct CurlClient::Transfer {
    Transfer(const HttpRequest& request, Completion completion)
        : limit(request.maxReplyBytes), done(std::move(completion)) {
        for (const auto& [name, value] : request.headers)
            headers = curl_slist_append(headers, (name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // 2.5 seconds become 2500; libcurl takes 0 to mean no limit.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
        // Keeps libcurl from using signals for its timeouts.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.method == HttpRequest::Method::Post) {
            // The size must be set before the body, because COPYPOSTFIELDS copies at once and
            // would otherwise stop at the first zero byte. The request need not outlive this
            // constructor.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first, as it still refers to the header list, which libcurl does not
        // copy.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static size_t Receive(const char* data, size_t, size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // TakeReply reports as a reply that is too large.
        if (transfer.body.size() + size > transfer.limit) return 0;
        transfer.body.append(data, size);
        return size;
    }

    HttpReply TakeReply(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return HttpReply::Failed("The reply is too large");
        if (result != CURLE_OK) return HttpReply::Failed(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return HttpReply::Answered(static_cast<int>(status), std::move(body));
    }

    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
    size_t limit;
    Completion done;
};

CurlClient::CurlClient() = default;

CurlClient::~CurlClient() {
    if (!_multi) return;
    // libcurl wants each easy handle out of the multi handle before either is cleaned up.
    for (const auto& [easy, transfer] : _transfers) curl_multi_remove_handle(_multi, easy);
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlClient::Send(const HttpRequest& request, Completion done) {
    if (!_multi) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    auto transfer = std::make_unique<Transfer>(request, std::move(done));
    CURL* easy = transfer->easy;
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
        // Here the completion runs before Send returns, and the transfer is never filed.
        transfer->done(HttpReply::Failed("The request could not be started"));
        return;
    }
    _transfers.emplace(easy, std::move(transfer));
}

void CurlClient::Update() {
    // Also covers the time before the first request, when there is no multi handle to step.
    if (_transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        // Read now, because removing the handle below invalidates the message.
        const CURLcode result = message->data.result;
        // Taken out of the map before its completion runs, so that the completion may call Send.
        const std::unique_ptr<Transfer> transfer = std::move(_transfers.extract(message->easy_handle).mapped());
        curl_multi_remove_handle(_multi, transfer->easy);
        transfer->done(transfer->TakeReply(result));
    }
}

void CurlClient::Wait(float seconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration_cast<microseconds>(duration<float>(seconds));
    // The first Update comes before the clock is checked, so even a wait of 0 seconds moves the
    // transfers on once.
    for (Update(); !_transfers.empty(); Update()) {
        const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return;
        // Sleeps until a transfer has something to do or the time left is up, instead of spinning.
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
}
