/// Turns records into text and back. A record lists its fields once (see ISerializedObject), and the same list is run
/// for writing and for reading, in any of four forms.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/guid.h"
#include "engine/util/enum_names.h"
#include "engine/util/type_name.h"
#include "framework/serialization/object_slot.h"

namespace LiskData {

/// Optional: a field that a document lacks reads as its default. PreferAttribute: XML stores it as an attribute.
enum class FieldOptions { None = 0, Optional = 1, PreferAttribute = 2 };
/// For JSON and XML only. A Base64 document cannot be detected, so its reader has to name the format.
enum class OutputOptions { None = 0, PrettyPrint = 1, Base64 = 2 };

template <class Flags>
concept SerializerFlags = std::is_same_v<Flags, FieldOptions> || std::is_same_v<Flags, OutputOptions>;

template <SerializerFlags Flags>
constexpr Flags operator|(Flags a, Flags b) {
    return static_cast<Flags>(static_cast<int>(a) | static_cast<int>(b));
}

template <SerializerFlags Flags>
constexpr bool HasFlag(Flags flags, Flags flag) {
    return (flags | flag) == flags;
}

/// Every kind of value that a field can hold.
using Value =
    std::variant<bool, uint8_t, int16_t, int32_t, int64_t, uint16_t, uint32_t, uint64_t, float, std::string, Guid>;

class Serializer {
public:
    enum class Format : uint8_t { JSON = 0, XML = 1, Binary = 2, GZIP = 3, Unknown = 254, AutoDetect = 255 };
    using Mode = SerializerMode;

    /// Deeper records and documents are refused, so that no text can exhaust the stack.
    static constexpr int MAX_DEPTH = 64;
    static inline Format DefaultWriteFormat = Format::JSON;

    /// `object` is a record, or an optional or smart pointer that holds one.
    template <class T>
    static std::string Write(T& object, OutputOptions options = {}, Format format = Format::AutoDetect,
                             ISerializerContext* context = nullptr) {
        return WriteRoot(SlotOf<T>(object), options, format, context);
    }

    /// Logs what goes wrong and answers false; the object then keeps whatever was read.
    template <class T>
    static bool Read(T& object, std::string_view text, Format format = Format::AutoDetect,
                     ISerializerContext* context = nullptr) {
        return ReadRoot(SlotOf<T>(object), text, format, context);
    }

    /// The same through the stored preferences. Both answer whether they succeeded.
    template <class T>
    static bool WritePrefs(T& object, const std::string& key, OutputOptions options = {},
                           Format format = Format::AutoDetect, ISerializerContext* context = nullptr) {
        return StoreText(key, Write(object, options, format, context));
    }
    template <class T>
    static bool ReadPrefs(T& object, const std::string& key, Format format = Format::AutoDetect,
                          ISerializerContext* context = nullptr) {
        return Read(object, StoredText(key), format, context);
    }

    /// Lets a pointer to one of T's bases store a T. A text can name no other classes.
    template <class T>
    static void RegisterType(std::string name) {
        Register({std::move(name), &typeid(T), [] { return std::unique_ptr<ISerializedObject>(new T()); }});
    }

    static std::unique_ptr<Serializer> CreateWriter(Format format);
    static Format DetectFileFormatFromContents(std::string_view text);

    virtual ~Serializer() = default;

    /// One field of any type that Value lists.
    template <class T>
    void Serialize(std::string_view key, T& value, FieldOptions options = {}) {
        Transfer(key, value, options, "value");
    }
    /// A text that may be absent.
    void Serialize(std::string_view key, std::optional<std::string>& text, FieldOptions options = {});

    /// Stored by number in the binary forms and by name in documents. Only a member of the enumeration is read.
    template <class T>
    void Enum(std::string_view key, T& value, FieldOptions options = {}) {
        using Underlying = std::underlying_type_t<T>;
        std::conditional_t<std::is_same_v<Underlying, int8_t>, int16_t, Underlying> number =
            static_cast<Underlying>(value);
        std::string name(EnumName(value));
        const Outcome outcome =
            IsBinary() ? Transfer(key, number, options, "value") : Transfer(key, name, options, "value");
        if (outcome == Outcome::Null) value = T();
        if (outcome != Outcome::Read) return;

        for (const auto& member : EnumMembers<T>()) {
            if (IsBinary() ? static_cast<Underlying>(member.value) == number : member.name == name) {
                value = member.value;
                return;
            }
        }
        AddEnumError(key, IsBinary() ? std::to_string(number) : name, TypeName(typeid(T)));
    }

    template <ISerializedProxy<uint32_t> T>
    void UInt32Proxy(std::string_view key, T& value, FieldOptions options = {}) {
        uint32_t proxy = IsWriting() ? value.GetProxyValue(_context) : 0;
        const Outcome outcome = Transfer(key, proxy, options, "proxy");
        if (outcome == Outcome::Read || outcome == Outcome::Null) value.SetProxyValue(proxy, _context);
    }

    /// A nested record, held by value, in an optional or by smart pointer.
    template <class T>
    void Object(std::string_view key, T& object, FieldOptions options = {}) {
        TransferObject(key, SlotOf<T>(object), options);
    }

    bool IsReading() const { return _mode == Mode::Read; }
    bool IsWriting() const { return !IsReading(); }
    Mode CurrentMode() const { return _mode; }
    uint16_t SerializerVersion() const { return _serializerVersion; }
    /// The version of the record whose Serialize is running; while reading, the one that was stored.
    uint16_t ObjectVersion() const { return _objectVersion; }
    ISerializerContext* Context() const { return _context; }

    bool HasErrors() const { return _errorCount > 0; }
    const std::string& Errors() const { return _errors; }
    /// An error fails the read, but does not stop it.
    void AddErrorMessage(std::string_view message);

    /// Queues an object to hear when the whole text is done.
    void PreSerialize(ISerializedCallbacks& object) { _waiting.push_back(&object); }
    void PostSerialize();

protected:
    /// What a reader meets where it expects a field.
    enum class Found { Value, Object, Null, Missing, Other };

    virtual bool IsBinary() const = 0;

    virtual void BeginWriteRoot() = 0;
    virtual void BeginWriteObject(std::string_view key) = 0;
    virtual void WriteValue(std::string_view key, const Value& value, FieldOptions options) = 0;
    virtual void WriteNull(std::string_view key) = 0;
    virtual std::string AsString(OutputOptions options) = 0;

    /// Returns the serializer version that wrote the text, or 0.
    virtual uint16_t BeginReadRoot(std::string_view text) = 0;
    virtual Found BeginReadValue(std::string_view key) = 0;
    /// Takes the value that was found, if it is of the kind that `value` holds.
    virtual bool ReadValue(Value& value) = 0;
    /// Steps into what BeginReadValue found, if there is anything to read there.
    virtual bool BeginReadObject() = 0;

    virtual void EndObject() = 0;
    /// Whether a field left at its default still takes up a place.
    virtual bool RequiresExplicitNull() const = 0;

private:
    enum class Outcome { Written, Read, Null, Failed };

    static std::string WriteRoot(ObjectSlot&& slot, OutputOptions options, Format format, ISerializerContext* context);
    static bool ReadRoot(ObjectSlot&& slot, std::string_view text, Format format, ISerializerContext* context);
    static bool StoreText(const std::string& key, const std::string& text);
    static std::string StoredText(const std::string& key);
    static void Register(RegisteredType type);

    template <class T>
    Outcome Transfer(std::string_view key, T& field, FieldOptions options, std::string_view noun) {
        Value value(std::in_place_type<T>, field);
        const Outcome outcome = TransferValue(key, value, options, noun);
        if (outcome == Outcome::Read) field = std::get<T>(std::move(value));
        if (outcome == Outcome::Null) field = T();
        return outcome;
    }
    Outcome TransferValue(std::string_view key, Value& value, FieldOptions options, std::string_view noun);
    void TransferObject(std::string_view key, ObjectSlot&& slot, FieldOptions options);
    void WriteObject(ObjectSlot& slot);
    bool ReadObject(ObjectSlot& slot);
    void RunFieldList(ISerializedObject& object, uint16_t version);
    void AddEnumError(std::string_view key, std::string_view value, std::string_view enumName);

    Mode _mode = Mode::Write;
    uint16_t _serializerVersion = 0;
    uint16_t _objectVersion = 1;
    int _depth = 0;
    int _errorCount = 0;
    ISerializerContext* _context = nullptr;
    std::vector<ISerializedCallbacks*> _waiting;
    std::string _errors;
};

}  // namespace LiskData
