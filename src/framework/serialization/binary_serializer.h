/// The two binary forms: a magic word, a double quote, and the Base64 of a stream of typed frames, plain or gzipped.
/// A frame is a type byte and a little-endian payload; keys are not stored.
#pragma once

#include "framework/serialization/serializer.h"

namespace LiskData::Format {

class BinarySerializer : public Serializer {
public:
    static constexpr std::string_view FILE_CONTENT_PREFIX_BYTES = "KXIN";

    enum class FieldType : uint8_t {
        NULL_ = 0,
        BOOL = 1,
        BYTE = 2,
        DOUBLE = 3,
        INT16 = 4,
        INT32 = 5,
        INT64 = 6,
        SINGLE = 7,
        STRING = 8,
        UINT16 = 9,
        UINT32 = 10,
        UINT64 = 11,
        BINARY = 12,
        GUID = 13,
        FOURCC = 14,
        ARRAY = 0x50,
        OBJECT = 0x51,
        DEFAULT = 0x80,
    };

protected:
    virtual std::string_view Magic() const { return FILE_CONTENT_PREFIX_BYTES; }
    virtual std::string Pack(std::string frames) const { return frames; }
    virtual std::string Unpack(std::string payload) const { return payload; }

private:
    /// The frame last read. No field can hold a DOUBLE, BINARY, FOURCC or ARRAY, so their payloads are passed over.
    struct FrameData {
        FieldType type = FieldType::NULL_;
        Value value;
    };

    bool IsBinary() const override { return true; }
    bool RequiresExplicitNull() const override { return true; }

    void BeginWriteRoot() override;
    void BeginWriteObject(std::string_view key) override;
    void WriteValue(std::string_view key, const Value& value, FieldOptions options) override;
    void WriteNull(std::string_view key) override;
    std::string AsString(OutputOptions options) override;

    uint16_t BeginReadRoot(std::string_view text) override;
    Found BeginReadValue(std::string_view key) override;
    bool ReadValue(Value& value) override;
    bool BeginReadObject() override { return true; }
    void EndObject() override {}

    template <class T>
    void Put(const T& payload);
    template <class T>
    T Take();
    std::string_view TakeBytes(uint64_t count);
    uint64_t TakeLength();
    void ReadFrame();

    FrameData m_Current;
    std::string m_Stream;
    size_t m_Position = 0;
};

class GZIPSerializer : public BinarySerializer {
public:
    static constexpr std::string_view FILE_CONTENT_PREFIX_BYTES = "KXGZ";
    static constexpr size_t MAX_DECOMPRESSED_BYTES = 4 << 20;

private:
    std::string_view Magic() const override { return FILE_CONTENT_PREFIX_BYTES; }
    std::string Pack(std::string frames) const override;
    std::string Unpack(std::string payload) const override;
};

}  // namespace LiskData::Format
