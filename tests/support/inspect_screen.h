#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/ui/inspection.h"
#include "engine/util/log.h"
#include "framework/localization/language_manager.h"
#include "playtest/driver.h"

inline void UseLanguage(std::string_view code) {
    LanguageManager::Instance->ChangeLanguage(*LanguageManager::Instance->FindLanguage(code));
}

/// Checks that no label overflows, in either language at 16:9 and 4:3. Takes two frames for each of the four. When
/// COUNTY_SHOTS names a folder, it also leaves their pictures there.
inline void InspectScreen(Driver& driver, const std::string& name) {
    for (const int width : {1024, 1280}) {
        for (const char* language : {"es", "en"}) {
            UseLanguage(language);
            driver.Resize({width, width == 1024 ? 768 : 720});
            driver.Frames();
            const std::string picture = fmt::format("{}-{}-{}", name, language, width);
            EXPECT_THAT(ListOverflowingLabels(), testing::IsEmpty()) << picture;
            if (const char* folder = std::getenv("COUNTY_SHOTS"))
                driver.Shot(fmt::format("{}/{}.png", folder, picture));
        }
    }
}
