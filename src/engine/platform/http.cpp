/*
 * Builds replies so that an empty error means success and status 0 means no answer.
 */
#include "engine/platform/http.h"

HttpReply HttpReply::Answered(int status, std::string body) {
    const bool success = status >= 200 && status < 300;
    return {status, std::move(body), success ? "" : "HTTP " + std::to_string(status)};
}

HttpReply HttpReply::Failed(std::string error) { return {0, "", std::move(error)}; }
