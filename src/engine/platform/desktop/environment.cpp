/*
 * Reads settings from environment variables, and finds the assets from the program's own location,
 * not the working directory.
 */
#include "engine/platform/desktop/environment.h"

#include <cstdlib>
#include <filesystem>

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from null, which getenv returns for an unset variable.
    return value ? value : "";
}

Deployment DeploymentFromEnvironment() {
    std::string url = EnvironmentVariable("COUNTY_SERVICE_URL");
    while (url.ends_with('/')) url.pop_back();
    return {.serviceUrl = url, .apiKey = EnvironmentVariable("COUNTY_API_KEY")};
}

std::string FindAssetFolder() {
    // A program at /opt/game/bin/county gets /opt/game/assets.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    if (!std::filesystem::is_directory(folder / "resources"))
        throw std::runtime_error("There are no baked assets in " + folder.string() + ": build the game with ./play");
    return folder;
}
