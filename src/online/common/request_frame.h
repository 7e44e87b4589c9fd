/// The five members with which every method call to the web service proves who sends it.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

class JsonNode;

struct RequestFrame {
    static constexpr std::string_view NONCE_ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    static constexpr int NONCE_LENGTH = 6;

    /// Whole seconds since 1970 on the given clock, as a signed 32-bit number.
    static std::string generateTimestamp(DateTime now);
    static std::string generateNonce(int length = NONCE_LENGTH);

    /// The signature of a call of this method, in its dotted form.
    std::string generateHash(std::string_view apiKey, std::string_view method) const;
    /// The members in the order that the service expects.
    JsonNode Sign(std::string_view apiKey, std::string_view method) const;

    std::string timestamp;
    std::string domain;
    std::string nonce;
    std::string sessid;
};
