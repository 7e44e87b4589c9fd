#pragma once

#include <map>
#include <stdexcept>

#include "engine/platform/storage.h"

/// Storage that lasts as long as the object does. Tests look into it, and can make it refuse changes.
class MemoryStorage final : public Storage {
public:
    std::optional<std::string> Read(const std::string& key) override {
        const auto found = values.find(key);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
    void Write(const std::string& key, const std::string& value) override {
        RequireWritable();
        values[key] = value;
    }
    void Remove(const std::string& key) override {
        RequireWritable();
        values.erase(key);
    }

    std::map<std::string, std::string> values;
    bool writable = true;

private:
    void RequireWritable() const {
        if (!writable) throw std::runtime_error("the storage is read-only");
    }
};
