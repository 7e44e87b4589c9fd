/// The serializer's view of a place that holds a record: the record itself, an optional, or a smart pointer.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/serialization/serialized_object.h"

namespace LiskData {

/// A class that a stored text may ask for by name.
struct RegisteredType {
    std::string name;
    const std::type_info* type;
    std::unique_ptr<ISerializedObject> (*create)();
};

class ObjectSlot {
public:
    virtual ISerializedObject* Get() = 0;
    virtual const std::type_info& DeclaredType() = 0;
    virtual void Clear() = 0;
    /// Makes the slot hold a record of the named type (null: the declared one), keeping one that already is.
    /// Returns null when that type does not fit here.
    virtual ISerializedObject* Prepare(const RegisteredType* named) = 0;

protected:
    ~ObjectSlot() = default;
};

/// A record held by value. Its type cannot change, and "none" resets it to its defaults.
template <class T>
class SlotOf final : public ObjectSlot {
public:
    explicit SlotOf(T& record) : _record(record) {}

    ISerializedObject* Get() override { return &_record; }
    const std::type_info& DeclaredType() override { return typeid(_record); }
    void Clear() override {
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) _record = T();
    }
    ISerializedObject* Prepare(const RegisteredType* named) override {
        return !named || *named->type == DeclaredType() ? Get() : nullptr;
    }

private:
    T& _record;
};

template <class T>
class SlotOf<std::optional<T>> final : public ObjectSlot {
public:
    explicit SlotOf(std::optional<T>& record) : _record(record) {}

    ISerializedObject* Get() override { return _record ? &*_record : nullptr; }
    const std::type_info& DeclaredType() override { return typeid(T); }
    void Clear() override { _record.reset(); }
    ISerializedObject* Prepare(const RegisteredType* named) override {
        if (named && *named->type != typeid(T)) return nullptr;
        return _record ? &*_record : &_record.emplace();
    }

private:
    std::optional<T>& _record;
};

/// A unique or shared pointer, which may also hold any registered class derived from its own.
template <class Pointer>
requires requires { typename Pointer::element_type; }
class SlotOf<Pointer> final : public ObjectSlot {
    using T = typename Pointer::element_type;

public:
    explicit SlotOf(Pointer& record) : _record(record) {}

    ISerializedObject* Get() override { return _record.get(); }
    const std::type_info& DeclaredType() override { return typeid(T); }
    void Clear() override { _record.reset(); }
    ISerializedObject* Prepare(const RegisteredType* named) override {
        ISerializedObject* held = Get();
        if (held && typeid(*held) == (named ? *named->type : typeid(T))) return held;

        std::unique_ptr<ISerializedObject> fresh = named ? named->create() : CreateDeclared();
        if (!dynamic_cast<T*>(fresh.get())) return nullptr;
        _record.reset(static_cast<T*>(fresh.release()));
        return Get();
    }

private:
    static std::unique_ptr<ISerializedObject> CreateDeclared() {
        if constexpr (std::is_default_constructible_v<T>) return std::make_unique<T>();
        return nullptr;
    }

    Pointer& _record;
};

}  // namespace LiskData
