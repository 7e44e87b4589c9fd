/// What a record implements in order to be stored by the serializer.
#pragma once

#include <cstdint>

namespace LiskData {

class Serializer;

enum class SerializerMode { Read, Write };

/// Anything that a caller wants records to see while they are read or written.
class ISerializerContext {
public:
    virtual ~ISerializerContext() = default;
};

class ISerializedObject {
public:
    virtual ~ISerializedObject() = default;

    /// Lists the fields once, for both directions. The binary forms store no keys, so the order is the format:
    ///
    ///     serializer.Serialize("score", score);
    ///     serializer.Enum("gender", gender);
    ///     serializer.Object("Settings", settings);
    virtual void Serialize(Serializer& serializer) = 0;
};

/// A record without this has version 1.
class ISerializedVersion {
public:
    virtual ~ISerializedVersion() = default;
    virtual uint16_t Version() const = 0;
};

class ISerializedCallbacks {
public:
    virtual ~ISerializedCallbacks() = default;
    /// Called once the whole text has been read or written.
    virtual void PostSerialize(SerializerMode mode, ISerializerContext* context) = 0;
};

/// A value that is stored as a simpler one. It needs no base class, so a wrapped number stays as small as the number.
template <class Value, class Proxy>
concept ISerializedProxy = requires(Value value, Proxy proxy, ISerializerContext* context) {
    proxy = value.GetProxyValue(context);
    value.SetProxyValue(proxy, context);
};

}  // namespace LiskData
