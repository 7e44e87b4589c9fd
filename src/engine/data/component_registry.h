#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/util/service.h"
#include "engine/util/type_name.h"

/// The components that data files may name.
class ComponentRegistry : public Service<ComponentRegistry> {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Registers each class under its own name, without its namespace.
    template <class... T>
    void Add() {
        (AddAs<T>(TypeName(typeid(T))), ...);
    }

    /// For a class whose plain name is taken.
    template <class T>
    void AddAs(const std::string& name) {
        Register(_components, name, &Make<T>);
    }

    /// Declares an element that stands for a node with a T, whose fields are written on the element itself.
    template <class T>
    void AddNodeElement(const std::string& name) {
        Register(_nodeElements, name, &Make<T>);
    }

    /// Null for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const { return Create(_components, name); }

    bool IsNodeElement(std::string_view name) const { return name == "Node" || _nodeElements.contains(name); }
    /// The component that comes with such an element; null for a plain <Node>.
    std::unique_ptr<Component> CreateForNodeElement(std::string_view name) const { return Create(_nodeElements, name); }

private:
    using Factories = std::map<std::string, Factory, std::less<>>;

    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    static void Register(Factories& factories, const std::string& name, Factory factory);
    static std::unique_ptr<Component> Create(const Factories& factories, std::string_view name);

    Factories _components;
    Factories _nodeElements;
};
