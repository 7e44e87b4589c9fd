#pragma once

#include <string>

#include "engine/platform/platform.h"

// What a desktop program learns from the way it was started.

/// Empty if it is not set.
std::string EnvironmentVariable(const char* name);

/// From COUNTY_SERVICE_URL and COUNTY_API_KEY.
Deployment DeploymentFromEnvironment();

/// The folder of baked assets, which lies beside the running program's own. Throws if there is none.
std::string FindAssetFolder();
