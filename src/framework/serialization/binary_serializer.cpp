/*
 * Turns records into a stream of typed frames and back. Writing appends frames to m_Stream, which
 * AsString packs and encodes once at the end; reading unpacks the whole text into m_Stream first
 * and then moves m_Position forward, one frame at a time. Since no key is stored, a reader must
 * ask for fields in exactly the order in which they were written. ReadFrame leaves its result in
 * m_Current, where BeginReadValue classifies it and ReadValue collects it. Damaged data throws,
 * while an unexpected frame type is recorded as an error and reading continues.
 */
#include "framework/serialization/binary_serializer.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/platform/base64.h"
#include "engine/platform/gzip.h"
#include "framework/serialization/four_cc.h"
#include "framework/toolkit/format.h"

namespace LiskData::Format {
namespace {

using FieldType = BinarySerializer::FieldType;

static_assert(std::endian::native == std::endian::little, "Payloads are copied as they lie in memory.");

constexpr char BASE64_MARK = '"';
constexpr char RAW_MARK = '!';
constexpr int MAX_LENGTH_BYTES = 5;

// Maps the alternative that the variant holds to its frame type, so index 3 gives INT32. The table
// must follow the order of Value's alternatives; the assertion below compares only the number of
// entries.
FieldType TypeOf(const Value& value) {
    constexpr FieldType BY_INDEX[] = {FieldType::BOOL,   FieldType::BYTE,   FieldType::INT16,  FieldType::INT32,
                                      FieldType::INT64,  FieldType::UINT16, FieldType::UINT32, FieldType::UINT64,
                                      FieldType::SINGLE, FieldType::STRING, FieldType::GUID};
    static_assert(std::size(BY_INDEX) == std::variant_size_v<Value>);
    return BY_INDEX[value.index()];
}

std::string NameOf(FieldType type) {
    constexpr const char* NAMES[] = {"NULL",   "BOOL",   "BYTE",   "DOUBLE", "INT16",  "INT32", "INT64", "SINGLE",
                                     "STRING", "UINT16", "UINT32", "UINT64", "BINARY", "GUID",  "FOURCC"};
    // Types above the table are shown by number, so OBJECT (0x51) appears as "81" in a message.
    const auto number = static_cast<size_t>(type);
    if (number < std::size(NAMES)) return NAMES[number];
    return type == FieldType::DEFAULT ? "DEFAULT" : std::to_string(number);
}

template <class T>
T Require(std::optional<T> result, const char* problem) {
    if (!result) throw std::runtime_error(problem);
    return std::move(*result);
}

}  // namespace

template <class T>
void BinarySerializer::Put(const T& payload) {
    // A GUID travels as its text with a length in front, which is why ReadFrame parses it instead
    // of copying bytes.
    if constexpr (std::is_same_v<T, Guid>) {
        Put(payload.ToString());
    } else if constexpr (std::is_same_v<T, std::string>) {
        // A length of 300 becomes 0xAC 0x02: the low seven bits (44) with the top bit set to say
        // that more follows, then 300 >> 7 = 2.
        size_t length = payload.size();  // LEB128: seven bits at a time, the low ones first.
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        m_Stream += payload;
    } else {
        // Covers the numbers, the flag and FieldType itself, whose uint8_t base makes the type tag
        // one byte.
        m_Stream.append(reinterpret_cast<const char*>(&payload), sizeof payload);
    }
}

void BinarySerializer::BeginWriteRoot() {
    // The version goes out as an ordinary UINT16 frame ahead of the root's OBJECT marker, and
    // BeginReadRoot relies on that order.
    WriteValue({}, SerializerVersion(), FieldOptions::None);
    Put(FieldType::OBJECT);
}

void BinarySerializer::BeginWriteObject(std::string_view) { Put(FieldType::OBJECT); }

void BinarySerializer::WriteValue(std::string_view, const Value& value, FieldOptions) {
    Put(TypeOf(value));
    std::visit([this](const auto& payload) { Put(payload); }, value);
}

void BinarySerializer::WriteNull(std::string_view) { Put(FieldType::NULL_); }

std::string BinarySerializer::AsString(OutputOptions) {
    // The stream is moved out, so the text can be taken only once per writer.
    return std::string(Magic()) + BASE64_MARK + Base64::Encode(Pack(std::move(m_Stream)));
}

std::string_view BinarySerializer::TakeBytes(uint64_t count) {
    // Subtracting from the size avoids the overflow that m_Position + count could cause.
    // m_Position never passes the end, so the difference cannot wrap.
    if (count > m_Stream.size() - m_Position) throw std::out_of_range("The stream ends too early.");
    const std::string_view bytes = std::string_view(m_Stream).substr(m_Position, static_cast<size_t>(count));
    m_Position += bytes.size();
    return bytes;
}

template <class T>
T BinarySerializer::Take() {
    T payload;
    // Payloads follow one another without padding, so they are copied out instead of being read
    // through a possibly misaligned pointer.
    std::memcpy(&payload, TakeBytes(sizeof payload).data(), sizeof payload);
    return payload;
}

// Reverses the loop in Put: 0xAC 0x02 gives 44 + (2 << 7) = 300. Five bytes carry up to 35 bits,
// hence the 64-bit result; a fifth byte that still announces another one is an error.
uint64_t BinarySerializer::TakeLength() {
    uint64_t length = 0;
    for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
        const uint64_t byte = Take<uint8_t>();
        length |= (byte & 0x7F) << (7 * i);
        if (byte < 0x80) return length;
    }
    throw std::out_of_range("A text's length is malformed.");
}

void BinarySerializer::ReadFrame() {
    // Frames without a usable value leave the previous one in place. The type check in ReadValue
    // keeps that leftover from being returned.
    Value& value = m_Current.value;
    switch (m_Current.type = Take<FieldType>()) {
        case FieldType::NULL_:
        case FieldType::OBJECT: break;
        case FieldType::BOOL: value = Take<uint8_t>() != 0; break;
        case FieldType::BYTE: value = Take<uint8_t>(); break;
        case FieldType::INT16: value = Take<int16_t>(); break;
        case FieldType::INT32: value = Take<int32_t>(); break;
        case FieldType::INT64: value = Take<int64_t>(); break;
        case FieldType::UINT16: value = Take<uint16_t>(); break;
        case FieldType::UINT32: value = Take<uint32_t>(); break;
        case FieldType::UINT64: value = Take<uint64_t>(); break;
        case FieldType::SINGLE: value = Take<float>(); break;
        case FieldType::STRING: value = std::string(TakeBytes(TakeLength())); break;
        case FieldType::GUID: value = Require(Guid::Parse(TakeBytes(TakeLength())), "A GUID is malformed."); break;
        case FieldType::DOUBLE: Take<double>(); break;
        case FieldType::FOURCC: Take<FourCC>(); break;
        case FieldType::ARRAY: Take<int32_t>(); break;
        case FieldType::BINARY: TakeBytes(Take<uint32_t>()); break;  // A negative count reads as one too large.
        default: AddErrorMessage(Utils::Format("Unknown binary object type {0}", NameOf(m_Current.type)));
    }
}

uint16_t BinarySerializer::BeginReadRoot(std::string_view text) {
    if (!text.starts_with(Magic())) {
        AddErrorMessage(Utils::Format("File format doesn't match - expected {0} at start", Magic()));
    }
    if (text.size() <= Magic().size()) throw std::out_of_range("The stream ends too early.");
    text.remove_prefix(Magic().size());
    if (text[0] == BASE64_MARK) {
        m_Stream = Unpack(Require(Base64::Decode(text.substr(1)), "The Base64 text is damaged."));
    } else {
        m_Stream = Unpack(std::string(text.substr(text[0] == RAW_MARK ? 1 : 0)));
    }

    ReadFrame();
    // Without a leading version frame, the frame just read stands in for the root's marker. Either
    // way, the next frame read is the record's type header.
    if (m_Current.type != FieldType::UINT16) return 0;
    const uint16_t version = std::get<uint16_t>(m_Current.value);
    ReadFrame();
    return version;
}

// The key is ignored and Found::Missing is never returned: the next frame is taken for whatever
// field is asked for. That is why the writer has to store a null for each absent value.
Serializer::Found BinarySerializer::BeginReadValue(std::string_view) {
    ReadFrame();
    switch (m_Current.type) {
        case FieldType::NULL_: return Found::Null;
        case FieldType::OBJECT: return Found::Object;
        case FieldType::ARRAY: return Found::Other;
        default: return Found::Value;
    }
}

bool BinarySerializer::ReadValue(Value& value) {
    // The alternative already held by the argument states the expected type. Nothing is converted,
    // so a BYTE frame does not satisfy an INT32 field.
    if (m_Current.type != TypeOf(value)) {
        AddErrorMessage(Utils::Format("Expected {0}, read {1}", NameOf(TypeOf(value)), NameOf(m_Current.type)));
        return false;
    }
    value = std::move(m_Current.value);
    return true;
}

std::string GZIPSerializer::Pack(std::string frames) const { return Gzip::Compress(frames); }

std::string GZIPSerializer::Unpack(std::string payload) const {
    // The limit keeps a small payload from expanding into an arbitrarily large stream.
    return Require(Gzip::Decompress(payload, MAX_DECOMPRESSED_BYTES), "The gzip stream is damaged or too large.");
}

}  // namespace LiskData::Format
