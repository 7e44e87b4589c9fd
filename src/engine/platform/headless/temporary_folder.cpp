/*
 * Makes a uniquely named folder and deletes it afterwards.
 */
#include "engine/platform/headless/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "county-seat-XXXXXX") {
    // mkdtemp replaces the X's in place, so _path becomes the real name.
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
