/// Chooses what the residents say in the newsletter.
#pragma once

#include "framework/localization/localization_key.h"
#include "game/session/session.h"

class ContentManager;

/// What one resident tells the newsletter.
struct ResidentStory {
    LocalizationKey key;
    bool isPleased = false;
    /// Empty when there is no face to be had.
    std::string headId;
};

std::vector<const Session::StateRequest*> RequestsCompletedThisYear(const Session& session);

/// That many stories about the year: requests that were completed, complaints, and something built. `headIds` are the
/// faces to choose from, best first.
std::vector<ResidentStory> ChooseResidentStories(const Session& session, const ContentManager& content,
                                                 const std::vector<std::string>& headIds, int count);
