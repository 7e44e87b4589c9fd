#pragma once

#include <stdexcept>

/// A part of the engine that game code reaches as `T::Get()`. The Engine owns it; there is one at a time.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }
    static T& Get() {
        if (!_current) throw std::logic_error("The engine is not running");
        return static_cast<T&>(*_current);
    }

protected:
    Service() { _current = this; }
    ~Service() {
        if (_current == this) _current = nullptr;
    }

private:
    static inline Service* _current = nullptr;
};
