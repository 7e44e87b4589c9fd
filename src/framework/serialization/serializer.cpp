/*
 * Drives the reading and writing of a record through whichever form the format selects. WriteRoot
 * and ReadRoot create the serializer, set its mode, context and version, run the root record, call
 * the waiting callbacks and report the result. Each record is a header of type name and version
 * followed by its own field list, which calls back into the Transfer methods for every nested
 * value. Failures inside a field are counted and reading goes on, so one pass can report several;
 * exceptions end the pass, and only ReadRoot catches them.
 */
#include "framework/serialization/serializer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/platform/preferences.h"
#include "engine/util/log.h"
#include "framework/serialization/binary_serializer.h"
#include "framework/serialization/json_serializer.h"
#include "framework/serialization/xml_serializer.h"
#include "framework/toolkit/format.h"

namespace LiskData {
namespace {

constexpr uint16_t CURRENT_SERIALIZER_VERSION = 2;
constexpr uint16_t DEFAULT_OBJECT_VERSION = 1;
constexpr size_t MAX_ERROR_TEXT = 16 * 1024;
constexpr std::string_view TYPE_KEY = "__type";
constexpr std::string_view VERSION_KEY = "__version";
constexpr FieldOptions HEADER_FIELD = FieldOptions::Optional | FieldOptions::PreferAttribute;

// Built on first use, so a registration made during static initialisation finds the list already
// constructed.
std::vector<RegisteredType>& RegisteredTypes() {
    static std::vector<RegisteredType> types;
    return types;
}

// The result points into the list and is valid only until the next Register. When several entries
// match, the earliest registered wins.
template <class Test>
const RegisteredType* FindType(Test test) {
    const auto found = std::find_if(RegisteredTypes().begin(), RegisteredTypes().end(), test);
    return found == RegisteredTypes().end() ? nullptr : &*found;
}

}  // namespace

void Serializer::Register(RegisteredType type) {
    // A name belongs to one class, so registering it again replaces the former entry. One class
    // may still have several names.
    std::erase_if(RegisteredTypes(), [&](const RegisteredType& known) { return known.name == type.name; });
    RegisteredTypes().push_back(std::move(type));
}

std::unique_ptr<Serializer> Serializer::CreateWriter(Format format) {
    switch (format) {
        case Format::JSON: return std::make_unique<LiskData::Format::JSONSerializer>();
        case Format::XML: return std::make_unique<LiskData::Format::XMLSerializer>();
        case Format::Binary: return std::make_unique<LiskData::Format::BinarySerializer>();
        case Format::GZIP: return std::make_unique<LiskData::Format::GZIPSerializer>();
        default: throw std::invalid_argument("Unknown format!");
    }
}

Serializer::Format Serializer::DetectFileFormatFromContents(std::string_view text) {
    // For a text of nothing but white space the search returns npos; the minimum turns that into
    // the full size, and the empty rest is Unknown.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n\f\v"), text.size()));
    if (text.starts_with('{')) return Format::JSON;
    if (text.starts_with('<')) return Format::XML;
    if (text.starts_with(LiskData::Format::GZIPSerializer::FILE_CONTENT_PREFIX_BYTES)) return Format::GZIP;
    if (text.starts_with(LiskData::Format::BinarySerializer::FILE_CONTENT_PREFIX_BYTES)) return Format::Binary;
    return Format::Unknown;
}

std::string Serializer::WriteRoot(ObjectSlot&& slot, OutputOptions options, Format format,
                                  ISerializerContext* context) {
    if (!slot.Get()) throw std::invalid_argument("There is no object to write.");
    const std::unique_ptr<Serializer> writer = CreateWriter(format == Format::AutoDetect ? DefaultWriteFormat : format);
    writer->_context = context;
    // Has to be set before BeginWriteRoot, which stores it.
    writer->_serializerVersion = CURRENT_SERIALIZER_VERSION;
    writer->BeginWriteRoot();
    writer->WriteObject(slot);
    writer->PostSerialize();
    return writer->AsString(options);
}

// False may still leave the slot changed, because the record is filled directly while reading. The
// callbacks run even after recorded errors, but not after an exception.
bool Serializer::ReadRoot(ObjectSlot&& slot, std::string_view text, Format format, ISerializerContext* context) {
    if (text.empty()) {
        Log::Warning("[LiskData] Error when reading object: Empty string");
        return false;
    }
    if (format == Format::AutoDetect) format = DetectFileFormatFromContents(text);
    if (format == Format::Unknown) {
        Log::Error("[LiskData] Unknown file format");
        return false;
    }

    try {
        const std::unique_ptr<Serializer> reader = CreateWriter(format);  // Each form's class works both ways.
        // The mode must be set first: the document forms already read their version field through
        // Serialize inside BeginReadRoot.
        reader->_mode = Mode::Read;
        reader->_context = context;
        reader->_serializerVersion = reader->BeginReadRoot(text);
        reader->ReadObject(slot);
        reader->PostSerialize();
        if (reader->HasErrors()) Log::Error("[LiskData] Error when reading object:\n{}", reader->Errors());
        return !reader->HasErrors();
    } catch (const std::exception& error) {
        Log::Error("[LiskData] {}", error.what());
        Log::Error("[LiskData] Exception when reading object");
        return false;
    }
}

bool Serializer::StoreText(const std::string& key, const std::string& text) {
    return Preferences::SetString(key, text);
}

std::string Serializer::StoredText(const std::string& key) { return Preferences::GetString(key); }

void Serializer::Serialize(std::string_view key, std::optional<std::string>& text, FieldOptions options) {
    if (IsWriting() && !text) return WriteNull(key);
    // Reading needs a real string here as well, since its type tells the form what to expect. None
    // and an empty text stay distinct: null resets the optional, "" is stored in it, and a failed
    // read leaves it alone.
    std::string present = text.value_or("");
    const Outcome outcome = Transfer(key, present, options, "value");
    if (outcome == Outcome::Read) text = std::move(present);
    if (outcome == Outcome::Null) text.reset();
}

Serializer::Outcome Serializer::TransferValue(std::string_view key, Value& value, FieldOptions options,
                                              std::string_view noun) {
    if (IsWriting()) {
        WriteValue(key, value, options);
        return Outcome::Written;
    }
    const Found found = BeginReadValue(key);
    // A stored null and an absent optional field count as the same outcome. An absent field that
    // is not optional falls through to the error.
    if (found == Found::Null || (found == Found::Missing && HasFlag(options, FieldOptions::Optional))) {
        return Outcome::Null;
    }
    if (found == Found::Value && ReadValue(value)) return Outcome::Read;
    AddErrorMessage(Utils::Format("Unable to read {0} '{1}'.", noun, key));
    return Outcome::Failed;
}

void Serializer::TransferObject(std::string_view key, ObjectSlot&& slot, FieldOptions options) {
    if (IsWriting()) {
        if (!slot.Get()) return WriteNull(key);
        BeginWriteObject(key);
        WriteObject(slot);
        return EndObject();
    }

    const Found found = BeginReadValue(key);
    if (found == Found::Null || (found == Found::Missing && HasFlag(options, FieldOptions::Optional))) {
        return slot.Clear();
    }
    bool succeeded = false;
    if (BeginReadObject()) {
        // ReadObject stands first so that it runs whatever was found. The binary forms let every
        // frame in here, and the second test then rejects one that was no object marker.
        succeeded = ReadObject(slot) && found == Found::Object;
        EndObject();
    }
    if (!succeeded) AddErrorMessage(Utils::Format("Unable to read object '{0}'.", key));
}

void Serializer::WriteObject(ObjectSlot& slot) {
    ISerializedObject& object = *slot.Get();
    // Compares the record's runtime class with the one the slot declares. The name is needed only
    // when they differ, because a reader creates the declared class by itself.
    if (typeid(object) != slot.DeclaredType()) {
        const RegisteredType* actual =
            FindType([&](const RegisteredType& known) { return *known.type == typeid(object); });
        if (!actual) throw std::invalid_argument("A derived record needs Serializer::RegisterType to be written.");
        WriteValue(TYPE_KEY, actual->name, HEADER_FIELD);
    } else if (RequiresExplicitNull()) {
        // The binary forms store no keys, so both header places must be filled: a plain record of
        // version 1 starts with two nulls there and with nothing in JSON.
        WriteNull(TYPE_KEY);
    }

    const auto* versioned = dynamic_cast<ISerializedVersion*>(&object);
    const uint16_t version = versioned ? versioned->Version() : DEFAULT_OBJECT_VERSION;
    if (version != DEFAULT_OBJECT_VERSION) {
        WriteValue(VERSION_KEY, version, HEADER_FIELD);
    } else if (RequiresExplicitNull()) {
        WriteNull(VERSION_KEY);
    }
    RunFieldList(object, version);
}

bool Serializer::ReadObject(ObjectSlot& slot) {
    // Errors from nested fields raise the same counter, so comparing it at the end covers
    // everything below this record.
    const int errorsBefore = _errorCount;
    std::string typeName;
    bool typeIsSound = Transfer(TYPE_KEY, typeName, HEADER_FIELD, "value") != Outcome::Failed;
    ISerializedObject* object = nullptr;
    if (!typeName.empty()) {
        const RegisteredType* named = FindType([&](const RegisteredType& known) { return known.name == typeName; });
        // An unknown name, or a class that does not fit the slot, leaves this null. The declared
        // type is then tried so that the fields can still be read, but the record counts as
        // failed.
        object = named ? slot.Prepare(named) : nullptr;
        typeIsSound = object != nullptr;
    }
    if (!object) object = slot.Prepare(nullptr);
    if (!object || !typeIsSound) AddErrorMessage("Unable to read object type info");
    // There is nothing to read into, for example when a pointer's declared class cannot be
    // default-constructed and no usable name was stored.
    if (!object) return false;

    uint16_t version = DEFAULT_OBJECT_VERSION;
    const Outcome versionOutcome = Transfer(VERSION_KEY, version, HEADER_FIELD, "value");
    if (versionOutcome == Outcome::Failed) AddErrorMessage("Unable to read object version info");
    RunFieldList(*object, versionOutcome == Outcome::Read ? version : DEFAULT_OBJECT_VERSION);
    return _errorCount == errorsBefore;
}

void Serializer::RunFieldList(ISerializedObject& object, uint16_t version) {
    if (++_depth > MAX_DEPTH) throw std::length_error("The objects are nested too deeply.");
    // Nested records have versions of their own. Restoring the outer one afterwards lets the
    // parent's remaining fields see the right number.
    const uint16_t outerVersion = std::exchange(_objectVersion, version);
    if (auto* callbacks = dynamic_cast<ISerializedCallbacks*>(&object)) PreSerialize(*callbacks);
    object.Serialize(*this);
    _objectVersion = outerVersion;
    --_depth;
}

void Serializer::PostSerialize() {
    // The list holds plain pointers, so every waiting record must stay alive until the whole text
    // is done. It is emptied before the first callback runs.
    for (ISerializedCallbacks* object : std::exchange(_waiting, {})) object->PostSerialize(_mode, _context);
}

void Serializer::AddErrorMessage(std::string_view message) {
    // Counted even when the text is full, because ReadObject judges success by the counter. The
    // limit is tested before appending, so the last message may run past it.
    ++_errorCount;
    if (_errors.size() > MAX_ERROR_TEXT) return;
    if (!_errors.empty()) _errors += '\n';
    _errors += message;
}

// Adds two messages, one with the stored value and one with the field's key, so a single bad enum
// raises the counter by two.
void Serializer::AddEnumError(std::string_view key, std::string_view value, std::string_view enumName) {
    AddErrorMessage(Utils::Format("Value {0} unable to be translated to Enum {1}", value, enumName));
    AddErrorMessage(Utils::Format("Unable to read value '{0}'.", key));
}

}  // namespace LiskData
