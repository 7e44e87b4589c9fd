/*
 * Pins down the stored forms of records, and how reading copes with damaged or unsuitable input.
 * Small record types declare their fields in one Serialize method that serves both reading and
 * writing, so the order of the calls is the order in the binary form. Some tests compare exact
 * bytes, one sends a full record through each form and back, and others feed hand-made frames
 * built from the two constants below. Failures are judged by the return value, the collected
 * messages, and the fields that kept or changed their values.
 */
#include "framework/serialization/serializer.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <functional>

#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "support/engine_test.h"

namespace {

using namespace LiskData;
using namespace std::string_literals;
using testing::Contains;
using testing::HasSubstr;
using Form = Serializer::Format;

// The s suffix keeps the zero bytes. Without it the string would end at the first of them, and
// PLAIN_HEADER would be empty.
const std::string ROOT = "\x09\x02\x00\x51"s;
const std::string PLAIN_HEADER = "\0\0"s;

/// A record whose field list is given by the test.
struct FieldList : ISerializedObject, ISerializedVersion {
    explicit FieldList(std::function<void(Serializer&)> list, uint16_t version = 1) : list(list), version(version) {}
    void Serialize(Serializer& serializer) override { list(serializer); }
    uint16_t Version() const override { return version; }

    // The list usually captures variables of the test, so those must outlive the record.
    std::function<void(Serializer&)> list;
    uint16_t version;
};

/// A record without a version, holding one text.
struct Words : ISerializedObject {
    void Serialize(Serializer& serializer) override { serializer.Serialize("code", code); }
    std::string code = "en";
};

enum class Shade : uint8_t { Plain, Light = 7 };

// Stored as the plain number that this pair of methods hands out and takes back.
struct Hash {
    uint32_t GetProxyValue(ISerializerContext*) const { return value; }
    void SetProxyValue(uint32_t proxy, ISerializerContext*) { value = proxy; }
    uint32_t value = 0;
};

struct Link : ISerializedObject {
    void Serialize(Serializer& serializer) override { serializer.Object("next", next); }
    std::unique_ptr<Link> next;
};

// Being a Link, it fits wherever a Link is expected, which lets the tests store a derived type
// behind a base pointer. It adds the base's field by calling Link::Serialize.
struct Everything : Link, ISerializedVersion, ISerializedCallbacks {
    void Serialize(Serializer& serializer) override {
        serializer.Serialize("flag", flag, FieldOptions::PreferAttribute);
        serializer.Serialize("id", id);
        serializer.Serialize("time", time);
        serializer.Serialize("volume", volume);
        serializer.Serialize("name", name);
        serializer.Serialize("absent", absent);
        serializer.Enum("shade", shade);
        serializer.UInt32Proxy("hash", hash);
        Link::Serialize(serializer);
        // Noted in both directions, but a fresh copy starts at 0, so finding 4 there proves that
        // the version came through the read.
        versionSeen = serializer.ObjectVersion();
    }
    uint16_t Version() const override { return 4; }
    // Counts reads and leaves writes out, so a callback that ran twice or not at all would show.
    void PostSerialize(Serializer::Mode mode, ISerializerContext*) override { reads += mode == Serializer::Mode::Read; }
    auto Values() const { return std::tie(flag, id, time, volume, name, absent, shade, hash.value); }

    bool flag = false;
    Guid id;
    int64_t time = 0;
    float volume = 0;
    std::string name;
    // Starts with a value, so reading an absent field has to clear it and not just skip it.
    std::optional<std::string> absent = "stale";
    Shade shade = Shade::Plain;
    Hash hash;
    int versionSeen = 0;
    int reads = 0;
};

// Registered but not a Link. A read must turn it down by its type, before its fields are touched.
struct Unrelated : ISerializedObject {
    void Serialize(Serializer&) override { ADD_FAILURE() << "A type that does not fit was read."; }
};

std::string Repeat(const std::string& text, int times) {
    std::string result;
    while (times-- > 0) result += text;
    return result;
}

struct SerializerTest : EngineTest {
    SerializerTest() {
        // Reading finds a derived type by this name, which appears as __type in the JSON texts
        // below.
        Serializer::RegisterType<Everything>("Everything");
        Serializer::RegisterType<Unrelated>("Unrelated");
    }

    bool flag = true;
    int32_t count = 5;
    // The list refers to the fixture's own flag and count, so a read changes these two members
    // directly.
    FieldList flagAndCount{[this](Serializer& serializer) {
        serializer.Serialize("flag", flag);
        serializer.Serialize("count", count);
    }};
};

TEST_F(SerializerTest, WritesTheStoredBytesExactly) {
    Words text;
    FieldList versioned([](Serializer&) {}, 4);
    const auto stored = [](const std::string& frames) { return "KXIN\"" + Base64::Encode(frames); };

    // The Base64 of the frames 09 02 00 51 00 00 01 01 05 05 00 00 00.
    EXPECT_EQ(Serializer::Write(flagAndCount, {}, Form::Binary), "KXIN\"CQIAUQAAAQEFBQAAAA==");
    EXPECT_EQ(Serializer::Write(text, {}, Form::Binary), stored("\x09\x02\x00\x51\x00\x00\x08\x02\x65\x6E"s));
    EXPECT_EQ(Serializer::Write(versioned, {}, Form::Binary), stored(ROOT + "\x00\x09\x04\x00"s));
    text.code.assign(300, 'x');
    // A length takes seven bits per byte, lowest first: AC gives 44 with more to follow, and 02
    // adds 2 * 128, which makes 300.
    EXPECT_EQ(Serializer::Write(text, {}, Form::Binary), stored(ROOT + PLAIN_HEADER + "\x08\xAC\x02" + text.code));
}

TEST_F(SerializerTest, TheGzipToolReadsTheCompressedForm) {
    const std::string text = Serializer::Write(flagAndCount, {}, Form::GZIP);
    ASSERT_TRUE(text.starts_with("KXGZ\""));
    // Leaves out the five characters of the prefix. Base64 contains no quote mark, so the text can
    // stand in single quotes in the shell.
    FILE* tool = popen(("printf %s '" + text.substr(5) + "' | base64 -d | gzip -d").c_str(), "r");
    // More room than the 13 expected bytes need, so surplus output would show up in the
    // comparison.
    std::string frames(64, 0);
    frames.resize(fread(frames.data(), 1, frames.size(), tool));
    EXPECT_EQ(pclose(tool), 0);
    EXPECT_EQ(frames, ROOT + PLAIN_HEADER + "\x01\x01\x05\x05\x00\x00\x00"s);
}

TEST_F(SerializerTest, EveryFormCarriesEveryKindOfField) {
    Everything original;
    original.flag = true;
    original.id = *Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    // The values sit at the edges of their types or need escaping: the smallest 64-bit number, the
    // largest 32-bit one, and a name with quotes, markup, accents and blanks at its ends.
    original.time = INT64_MIN;
    original.volume = 0.1f;
    original.name = " <¿Sí?> & \"no\"\n";
    original.absent.reset();
    original.shade = Shade::Light;
    original.hash.value = UINT32_MAX;
    original.next = std::make_unique<Link>();
    // Held through a Link pointer, so the derived type's name must be stored for the copy to
    // become an Everything again.
    original.next->next = std::make_unique<Everything>();

    for (const Form form : {Form::JSON, Form::XML, Form::Binary, Form::GZIP}) {
        for (const auto options : {OutputOptions::None, OutputOptions::PrettyPrint, OutputOptions::Base64}) {
            const std::string text = Serializer::Write(original, options, form);
            SCOPED_TRACE(text);
            Everything copy;
            // For Base64 output the reader is told the form. In the other cases it has to
            // recognise it from the text.
            ASSERT_TRUE(Serializer::Read(copy, text, options == OutputOptions::Base64 ? form : Form::AutoDetect));
            EXPECT_EQ(copy.Values(), original.Values());
            EXPECT_EQ(copy.versionSeen, 4);
            EXPECT_EQ(copy.reads, 1);
            ASSERT_TRUE(copy.next && dynamic_cast<Everything*>(copy.next->next.get()));
            EXPECT_FALSE(copy.next->next->next);
        }
    }
}

TEST_F(SerializerTest, KeepsARecordInThePreferences) {
    EXPECT_FALSE(Serializer::ReadPrefs(flagAndCount, "save"));
    EXPECT_THAT(TakeWarnings(), Contains("[LiskData] Error when reading object: Empty string"));
    ASSERT_TRUE(Serializer::WritePrefs(flagAndCount, "save", {}, Form::Binary));
    // Cleared so that the 5 below can come from nowhere but the preferences.
    count = 0;
    EXPECT_TRUE(Serializer::ReadPrefs(flagAndCount, "save"));
    EXPECT_EQ(count, 5);
}

TEST_F(SerializerTest, ReadsRawFramesAndNullAsTheDefault) {
    // The raw frames may follow an exclamation mark or the four letters directly, and the last
    // start leaves out the first three bytes of ROOT. In each case the flag byte 7 counts as true,
    // and the null after it sets count to 0 instead of leaving 5.
    for (const std::string& start : {"KXIN!" + ROOT, "KXIN" + ROOT, "KXIN\x51"s}) {
        count = 5;
        EXPECT_TRUE(Serializer::Read(flagAndCount, start + PLAIN_HEADER + "\x01\x07\x00"s));
        EXPECT_TRUE(flag);
        EXPECT_EQ(count, 0);
    }
}

TEST_F(SerializerTest, AnErrorFailsTheReadWithoutStoppingIt) {
    // The flag is read before the mismatch and keeps its new value. The string found in place of
    // count leaves the old 5 there.
    EXPECT_FALSE(Serializer::Read(flagAndCount, "KXIN!" + ROOT + PLAIN_HEADER + "\x01\x00\x08\x00"s));
    EXPECT_THAT(TakeErrors(), Contains("[LiskData] Error when reading object:\nExpected INT32, read STRING\n"
                                       "Unable to read value 'count'."));
    EXPECT_FALSE(flag);
    EXPECT_EQ(count, 5);

    // The wrong first letter makes the read fail, yet reading goes on with the form it was given,
    // so the null still sets count to 0.
    EXPECT_FALSE(Serializer::Read(flagAndCount, "kXIN!" + ROOT + PLAIN_HEADER + "\x00\x00"s, Form::Binary));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("File format doesn't match - expected KXIN at start")));
    EXPECT_EQ(count, 0);
}

TEST_F(SerializerTest, RefusesHostileTexts) {
    const std::string start = "KXIN!" + ROOT + PLAIN_HEADER;
    // Each text must end in a reported error, not a crash, a huge allocation or a stack overflow.
    // Five mebibytes of zeros compress to very little, so the limit has to apply to the unpacked
    // size. The length FF FF FF FF 07 claims 2147483647 bytes with none behind it. A type name is
    // refused if it is unknown, does not fit the field, or stands on the root.
    const std::pair<std::string, const char*> cases[] = {
        {"kxin\"AAAA", "Unknown file format"},
        {"KXIN", "Exception when reading object"},
        {"KXGZ\"@@@@", "Exception when reading object"},
        {"KXGZ!" + Gzip::Compress(std::string(5 << 20, 0)), "too large"},
        {start + "\x08\xFF\xFF\xFF\xFF\x07", "ends too early"},
        {start + "\x0C\xFF\xFF\xFF\xFF", "ends too early"},
        {start + "\x80\0\0\0"s, "Unknown binary object type DEFAULT"},
        {start + Repeat("\x51" + PLAIN_HEADER, 100'000), "nested too deeply"},
        {Repeat("{\"next\":", 100'000), "nested too deeply"},
        {Repeat("<next>", 100'000), "nested too deeply"},
        {R"({"next":{"__type":"Unrelated","next":null}})", "Unable to read object type info"},
        {R"({"next":{"__type":"Nobody","next":null}})", "Unable to read object type info"},
        {R"({"__type":"Everything","next":null})", "Unable to read object type info"},
        {R"({"next":{"__type":"Everything","shade":"Pale"}})", "Value Pale unable to be translated to Enum Shade"},
        {"<root/>", "Unable to read object 'next'."},
    };
    for (const auto& [text, message] : cases) {
        // A new record for each text, so nothing read from one case reaches the next.
        Link link;
        EXPECT_FALSE(Serializer::Read(link, text)) << message;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(message)));
    }
}

}  // namespace
