/// Reads any bytes as a record. Whatever is accepted must come back unchanged through every form.

#include <cstdlib>

#include "engine/util/log.h"
#include "framework/serialization/serializer.h"

namespace {

using LiskData::FieldOptions;
using LiskData::Serializer;

enum class Shade : int8_t { Dark = -1, Plain, Light };

struct Record : LiskData::ISerializedObject {
    void Serialize(Serializer& serializer) override {
        serializer.Serialize("flag", flag);
        serializer.Serialize("count", count, FieldOptions::PreferAttribute);
        serializer.Serialize("time", time, FieldOptions::Optional);
        serializer.Serialize("id", id, FieldOptions::Optional);
        serializer.Serialize("name", name, FieldOptions::Optional);
        serializer.Enum("shade", shade, FieldOptions::Optional);
        serializer.Object("next", next, FieldOptions::Optional);
    }

    bool flag = false;
    int32_t count = 0;
    int64_t time = 0;
    Guid id;
    std::optional<std::string> name;
    Shade shade = Shade::Plain;
    std::unique_ptr<Record> next;
};

struct Derived : Record {};

struct Stranger : LiskData::ISerializedObject {
    void Serialize(Serializer&) override { std::abort(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetPrintLevel(LogKind::Exception);  // Refusals are expected; printing each would only slow the search.
    Serializer::RegisterType<Derived>("Derived");
    Serializer::RegisterType<Stranger>("Stranger");

    Record record;
    if (!Serializer::Read(record, {reinterpret_cast<const char*>(data), size})) return 0;

    const std::string expected = Serializer::Write(record, {}, Serializer::Format::Binary);
    for (const auto format : {Serializer::Format::Binary, Serializer::Format::GZIP, Serializer::Format::XML}) {
        Record copy;
        if (!Serializer::Read(copy, Serializer::Write(record, {}, format))) std::abort();
        if (Serializer::Write(copy, {}, Serializer::Format::Binary) != expected) std::abort();
    }
    // JSON cannot hold bytes that are not UTF-8, so it need only be readable.
    if (!Serializer::Read(record, Serializer::Write(record, {}, Serializer::Format::JSON))) std::abort();
    return 0;
}
