/*
 * Declares the storage that sends every operation to the page and keeps no copy of the values.
 */
#pragma once

#include "engine/platform/storage.h"

/// The browser's local storage, through web/src/storage.js.
class BrowserStorage final : public Storage {
public:
    std::optional<std::string> Read(const std::string& key) override;
    void Write(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
};
