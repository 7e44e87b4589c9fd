#pragma once

#include "engine/util/event.h"
#include "game/content/content_records.h"

/// The content of the chosen edition, in the order of its tables. It is loaded once and never changes, so pointers
/// to its records last as long as the scene.
class ContentManager {
public:
    Event<> OnContentLoaded;

    /// Throws DataError for broken content, and then OnContentLoaded is not raised.
    void Load();

    /// Each gives null for what the edition lacks.
    const ContentService* GetService(ServiceType id) const;
    const ContentRequest* GetRequest(std::string_view id) const;
    const ContentCrisis* GetCrisis(CrisisType id) const;
    const ContentConstruction* GetConstruction(std::string_view id) const;

    const std::vector<ContentService>& GetServices() const { return _services; }
    const std::vector<ContentRequest>& GetRequests() const { return _requests; }
    const std::vector<ContentConstruction>& GetConstructions() const { return _constructions; }
    const std::vector<ContentArticle>& GetArticles() const { return _articles; }
    /// The departments of which the player puts one in the middle of the map.
    const std::vector<ServiceType>& GetCenterServices() const { return _centerServices; }
    const std::vector<LocalizationKey>& GetPresetNamesCategories() const { return _presetNameCategories; }
    /// Never empty: a category without names gives one blank entry.
    std::vector<ContentPresetName> GetPresetNames(const LocalizationKey& categoryKey) const;

private:
    std::vector<ContentService> _services;
    std::vector<ContentRequest> _requests;
    std::vector<ContentCrisis> _crises;
    std::vector<ContentPresetName> _presetNames;
    std::vector<LocalizationKey> _presetNameCategories;
    std::vector<ContentArticle> _articles;
    std::vector<ContentConstruction> _constructions;
    std::vector<ServiceType> _centerServices;
};
