/*
 * Supplies the defaults for a platform with a disk, a standard library and no hosting page.
 */
#include "engine/platform/platform.h"

#include <chrono>
#include <ctime>
#include <random>

#include "engine/resources/resources.h"

void Platform::ReadStreamingAsset(const std::string& path, HttpClient::Completion done) {
    std::optional<std::string> bytes = ReadWholeFile(assetFolder() + "/streaming/" + path);
    // The file's fate is told as a web server would tell it. Moving the text out leaves the
    // optional engaged, so the status is right whichever argument is evaluated first.
    done(HttpReply::Answered(bytes ? 200 : 404, std::move(bytes).value_or("")));
}

std::string Platform::CallPage(const std::string&, std::span<const std::string>) { return "there is no hosting page"; }

double Platform::monotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime Platform::utcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return {std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count()};
}

int Platform::utcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Includes daylight saving time when it is in force: two hours ahead gives 7200.
    return static_cast<int>(local.tm_gmtoff);
}

uint32_t Platform::Entropy() { return std::random_device()(); }
