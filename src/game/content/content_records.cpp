/*
 * Builds the rich text that lists a department's duties, in full or with some greyed out. Both
 * hint overloads hash the question together with sharedKeyID into a seed, and InternalBulletHint
 * draws from that seed, then corrects the draw to the share set in Settings.
 */
#include "game/content/content_records.h"

#include <fmt/core.h>

#include "engine/util/random.h"
#include "engine/util/strings.h"
#include "framework/localization/language_manager.h"
#include "game/game.h"

using Ostrand::Localization::TextHash;

std::string ContentService::GetBulletString() const {
    std::string text;
    for (const LocalizationKey& bullet : serviceBullets) text += "<nobr>" + Localize(bullet) + "</nobr>    ";
    return text;
}

std::string ContentService::GetBulletStringHint(const ContentRequest& request, Color standardTextColor) const {
    return InternalBulletHint(TextHash(request.id + sharedKeyID), request.serviceBulletKey, standardTextColor);
}

std::string ContentService::GetBulletStringHint(const ContentCrisis& crisis, Color standardTextColor) const {
    const int seed = TextHash(crisis.titleKey.ToString() + sharedKeyID);
    return InternalBulletHint(seed, crisis.serviceBulletKey, standardTextColor);
}

std::string ContentService::InternalBulletHint(int seed, const LocalizationKey& hintKey,
                                               Color standardTextColor) const {
    // A generator of its own leaves the game's draws undisturbed.
    RandomGenerator random(static_cast<uint32_t>(seed));
    std::vector<bool> shown;
    // The draw stands left of the ||, so each duty uses up one draw, the answer included.
    for (const LocalizationKey& bullet : serviceBullets) shown.push_back(random.Range(0, 2) == 0 || bullet == hintKey);

    const float keptShare = 1 - Game::instance->settings().percentOfBulletsToStrikeout;
    // With 5 duties and a strikeout of 0.5, this is 2.5 rounded down: 2 stay and 3 turn grey.
    const int keep = FloorToInt(keptShare * static_cast<float>(shown.size()));
    std::string text;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Counted afresh each time, as the loop changes `shown`. With 2 to keep, flags 1 1 1 0 1
        // and the answer first, the second and third are cleared, which leaves 1 0 0 0 1.
        const auto surplus = std::count(shown.begin(), shown.end(), true) - keep;
        if (surplus != 0 && serviceBullets[i] != hintKey) shown[i] = surplus < 0;
        text += fmt::format("<color=#{}><nobr>{}</nobr></color>    ", shown[i] ? ToHexRgb(standardTextColor) : "D3D3D3",
                            Localize(serviceBullets[i]));
    }
    return text;
}
