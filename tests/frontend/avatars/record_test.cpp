/*
 * Checks the stored form of an avatar and the lookups that give its hashes a meaning. A record
 * holds two enums and ten name hashes; it is written in four formats, read back from text, and
 * still accepted in its earlier version 3 layout. The hash tests pin the exact numbers, because
 * stored records contain hashes and not names. The last test loads a small database to show how
 * names, duplicates and aliases are resolved.
 */
#include "engine/data/fields.h"
#include "framework/serialization/serializer.h"
#include "frontend/avatars/bobble_db.h"
#include "frontend/avatars/not_implemented.h"
#include "support/engine_test.h"

namespace Varnel {
namespace {

using LiskData::Serializer;
using testing::StrEq;
using testing::ThrowsMessage;
using AvatarRecordTest = EngineTest;

constexpr Serializer::Format FORMATS[] = {Serializer::Format::JSON, Serializer::Format::XML, Serializer::Format::Binary,
                                          Serializer::Format::GZIP};

/// Each hash is 4,000,000,000 plus the number of its property.
BobbleInfo Numbered() {
    BobbleInfo info = BobbleInfo::Ammend(BobbleInfo::Ammend({}, Gender::NonBinary), BodyType::Wheelchair);
    // Properties 3 to 12 are the hashes; gender and body type have their own overloads. Numbers
    // above 2,147,483,647 also show whether a format keeps the full unsigned range.
    for (uint32_t property = 3; property <= 12; ++property) {
        info = BobbleInfo::Ammend(info, static_cast<BobbleProperty>(property), 4'000'000'000u + property);
    }
    return info;
}

/// Numbered() as the previous version of the record wrote it.
struct Version3 : LiskData::ISerializedObject, LiskData::ISerializedVersion {
    uint16_t Version() const override { return 3; }
    void Serialize(Serializer& serializer) override {
        Gender gender = Gender::NonBinary;
        BodyType bodyType = BodyType::Wheelchair;
        serializer.Enum("gender", gender);
        serializer.Enum("bodyType", bodyType);
        // Each number is that of the current property which should receive the value. The old
        // eyeColor carries 10, the number under which the second outfit colour is kept now.
        const std::pair<const char*, uint32_t> hashes[] = {
            {"outfit", 4},          {"head", 6},     {"face", 7},        {"hair", 8},
            {"accessory", 11},      {"skinTone", 3}, {"outfitColor", 5}, {"hairColor", 9},
            {"accessoryColor", 12}, {"eyeColor", 10}};
        // Binding by value gives a changeable copy of the const pair, and += hands Serialize that
        // variable with the base already added.
        for (auto [key, value] : hashes) serializer.Serialize(key, value += 4'000'000'000u);
    }
};

TEST(FNVHash, HashesUtf16CodeUnits) {
    EXPECT_EQ(FNVHash::Hash(""), 2166136261u);
    EXPECT_EQ(FNVHash(""), FNVHash::Null);
    EXPECT_NE(FNVHash(), FNVHash::Null);
    EXPECT_EQ(FNVHash("abc").ToString(), "1134309195");
    // Each step multiplies by the prime and then mixes in one 16-bit unit. The first
    // multiplication gives 0x050C5D1F, and é is the single unit 0xE9: 0x1F ^ 0xE9 = 0xF6.
    EXPECT_EQ(FNVHash::Hash("é"), 0x050C5DF6u);
    // This character lies outside the 16-bit range and so counts as two units, 0xD83D and 0xDE00.
    EXPECT_EQ(FNVHash::Hash("\U0001F600"), ((0x050C5D1Fu ^ 0xD83D) * 16777619u) ^ 0xDE00);
    EXPECT_TRUE(FNVHash("abc").Equals(1134309195u));
    EXPECT_TRUE(FNVHash("abc").Equals("abc"));
    // The same digits as a signed int do not match; only the unsigned type is taken as a hash.
    EXPECT_FALSE(FNVHash("abc").Equals(1134309195));
    EXPECT_THROW(FNVHash::Hash(nullptr), std::invalid_argument);
}

TEST_F(AvatarRecordTest, BothVersionsAreReadFromEveryTextForm) {
    BobbleInfo info = Numbered();
    Version3 old;
    for (const Serializer::Format format : FORMATS) {
        SCOPED_TRACE(EnumName(format));
        // The constructor is given only the text, so it has to recognise the format by itself.
        EXPECT_EQ(BobbleInfo(Serializer::Write(info, {}, format)), info);
        EXPECT_EQ(BobbleInfo(Serializer::Write(old, {}, format)), info);
    }
}

TEST_F(AvatarRecordTest, AStoredVersion3EyeColourBecomesTheSecondOutfitColour) {
    const BobbleInfo info(R"({"__serializerVersion": 2, "__version": 3, "gender": "Female", "bodyType": "Wide",
        "outfit": 1, "head": 2, "face": 3, "hair": 4, "accessory": 5, "skinTone": 6,
        "outfitColor": 7, "hairColor": 8, "accessoryColor": 9, "eyeColor": 10})");
    EXPECT_EQ(info.OutfitColor1(), FNVHash(7u));
    EXPECT_EQ(info.HairColor(), FNVHash(8u));
    EXPECT_EQ(info.OutfitColor2(), FNVHash(10u));
}

TEST_F(AvatarRecordTest, UnreadableTextGivesNoAvatar) {
    // Unreadable input ends as the Null record with an error logged, and not as an exception.
    EXPECT_EQ(BobbleInfo(""), BobbleInfo::Null);
    EXPECT_EQ(BobbleInfo("{\"gender\": "), BobbleInfo::Null);
    EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(BobbleInfo::Null.ToString(), "Head: 0\nFace: 0\nHair: 0\nAccessory: 0");
}

TEST_F(AvatarRecordTest, EveryFieldCountsAndOnlyHashesAreProperties) {
    const BobbleInfo info = Numbered();
    // A fixed result for the fixed values of Numbered(); it changes if a field is dropped or
    // combined in another way.
    EXPECT_EQ(info.GetHashCode(), 220911695);
    EXPECT_NE(BobbleInfo::Ammend(info, Gender::Male), info);
    for (int property = 3; property <= 12; ++property) {
        // The value 1 occurs nowhere in Numbered(), so a property that the comparison skipped
        // would show up here.
        EXPECT_NE(BobbleInfo::Ammend(info, static_cast<BobbleProperty>(property), 1u), info);
    }
    EXPECT_THAT([&] { info.GetPropertyHash(BobbleProperty::BodyType); },
                ThrowsMessage<std::exception>(StrEq("BodyType and GenderIdentity do not use FNVHash!")));
    // 13 is one past the last property, and the message consists of the number alone.
    EXPECT_THAT([&] { info.GetPropertyHash(BobbleProperty{13}); }, ThrowsMessage<NotImplemented>(StrEq("13")));
}

TEST_F(AvatarRecordTest, LookupsDropTwinsAndLetEarlierAliasesWin) {
    BobbleDb db;
    // The second A is dropped together with its alias Twin. The head named B stays in the list,
    // but the name B already leads to the first A, whose alias came earlier.
    Fields::Read(ParseXml(R"(<Db><head name="A" aliases="B Old"/><head name="A" aliases="Twin"/><head name="B"/>
                                 <head name="X_OutfitColor2_C"/><outfit name="Bare"/></Db>)",
                          "db.xml"),
                 db);
    const auto& heads = db.HeadData();
    ASSERT_EQ(heads.Count(), 3);
    EXPECT_FALSE(heads.Contains("Twin"));
    EXPECT_EQ(heads.Get("B").DisplayName(), "A");
    EXPECT_FALSE(heads.Get("A").HasAlias("A"));
    EXPECT_EQ(heads.Find("Old").Previous(), nullptr);
    // Old leads to the first entry, A; the next is B and the one after that is the last.
    EXPECT_EQ(heads.Find("Old").Next()->Next(), &heads.Last());
    // The display name leaves out the property part: X_OutfitColor2_C becomes X_C.
    EXPECT_EQ(db.GetLookup(BobbleProperty::Head).Last().Value().DisplayName(), "X_C");
    EXPECT_THAT([&] { heads.Get(5u); },
                ThrowsMessage<std::out_of_range>(StrEq("No hash `5' is present in the `Heads' BobbleLookup!")));
    EXPECT_THROW(db.FaceData().Last(), std::out_of_range);
    // Two different failures: a body type that has no data by design, and a valid one for which
    // this outfit lists nothing.
    EXPECT_THROW(db.OutfitData().Get("Bare").GetBodyData(BodyType::Unassigned), NotImplemented);
    EXPECT_THROW(db.OutfitData().Get("Bare").GetMobilityData(BodyType::Wide), std::runtime_error);
}

}  // namespace
}  // namespace Varnel
