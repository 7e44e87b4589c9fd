/*
 * Checks the byte and text codecs, the HMAC and the size parser as pure functions, without an
 * engine fixture. Known values from elsewhere are used beside round trips, since a round trip
 * alone would hide a mistake shared by both directions.
 */
#include <gtest/gtest.h>

#include "engine/platform/base64.h"
#include "engine/platform/display.h"
#include "engine/platform/gzip.h"
#include "engine/platform/hmac.h"

using namespace std::string_literals;

TEST(Base64Test, MatchesKnownTextsBothWays) {
    // One, two and three bytes give two, one and no padding signs. The s suffix keeps the leading
    // zero byte, which would otherwise end the string.
    const std::pair<std::string, std::string> CASES[] = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\0\xfb\xff\xfe"s, "APv//g=="}};
    for (const auto& [bytes, text] : CASES) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Line breaks and trailing spaces are skipped.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYg== "), "foob");
}

TEST(Base64Test, RefusesDamagedText) {
    // Covers wrong lengths, misplaced padding, data after padding, the '-' of the URL alphabet and
    // a byte beyond ASCII.
    for (const char* text : {"Z", "Zg", "Zg=", "Z===", "====", "Zm9v=", "Zg==Zg==", "Zm-v", "Zm9\xe9"})
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
}

TEST(GzipTest, ReadsAStreamMadeByAnotherProgram) {
    EXPECT_EQ(Gzip::Decompress(*Base64::Decode("H4sIAAAAAAACA0vOL80rqVQoTk0sAQB0RNsUCwAAAA==")), "county seat");
}

TEST(GzipTest, RefusesDamagedShortAndOversizedStreams) {
    const std::string bytes(100'000, 'x');
    const std::string stream = Gzip::Compress(bytes);
    EXPECT_EQ(Gzip::Decompress(stream, bytes.size()), bytes);
    // The limit is inclusive: 100'000 bytes pass at 100'000 and are refused at 99'999.
    EXPECT_EQ(Gzip::Decompress(stream, bytes.size() - 1), std::nullopt);
    for (size_t length = 0; length < stream.size(); ++length) EXPECT_FALSE(Gzip::Decompress(stream.substr(0, length)));

    std::string wrongChecksum = stream;
    // A gzip stream ends in a four-byte CRC and a four-byte length, so the sixth byte from the end
    // belongs to the CRC.
    wrongChecksum[stream.size() - 6] ^= 1;
    EXPECT_FALSE(Gzip::Decompress(wrongChecksum));
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
}

TEST(HmacTest, MatchesAnIndependentImplementation) {
    EXPECT_EQ(HmacSha256("key", "1;domain;nonce;user.login"),
              "5d30629884253c4c85f300070685752b501b4d7a34c9127c931ffb89896ce85a");
    EXPECT_EQ(HmacSha256({}, {}), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(PixelSizeTest, ParsesOnlyPlausibleSizes) {
    EXPECT_EQ(PixelSize::Parse("1024x768"), (PixelSize{1024, 768}));
    // Signs, spaces, zero sizes, trailing text and numbers too large for 32 bits are all refused.
    for (const char* text : {"", "x", "1024", "1024x", "0x0", "-800x600", "800x600x2", "800 x600", "99999999999x600"})
        EXPECT_EQ(PixelSize::Parse(text), std::nullopt) << text;
}
