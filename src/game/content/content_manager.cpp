/*
 * Loads the chosen edition's content and answers lookups in it. LoadTable reads a table, drops the
 * other edition's rows, completes each record and appends it to the run-time list. It also returns
 * the packaged rows, from which Load takes what the records lack, such as isCenterService. The
 * edition must be settled before Load, since Game::IsQuessa decides for each row.
 */
#include "game/content/content_manager.h"

#include "engine/data/fields.h"
#include "game/content/content_data.h"
#include "game/game.h"

namespace {

// Searches from the front and returns a pointer into the vector, which holds only until the vector
// grows.
template <class Item, class Id>
const Item* FindById(const std::vector<Item>& items, const Id& id) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

/// Appends the chosen edition's records of one table, and returns their packaged form.
template <class Data, class Item>
std::vector<Data> LoadTable(const std::string& path, std::vector<Item>& items) {
    const std::optional<DataElement> table = ReadDataResource(path);
    if (!table) throw DataError(path + ": there is no such table");

    std::vector<Data> kept;
    for (const DataElement& row : table->children) {
        Data data;
        Fields::Read(row, data);
        // Comes before the id check, so an "Ambrel" row and a "Quessa" row may share an id. A
        // "Shared" row and an "Ambrel" row with one id fail in the Ambrel edition.
        if (!(Game::IsQuessa() ? data.IsQuessa() : data.IsAmbrel())) continue;
        // Articles and preset names have no id, so repeated rows of those are kept.
        if constexpr (requires { data.record.id; }) {
            if (FindById(items, data.record.id)) row.origin.Fail("the edition has this id already");
        }
        if constexpr (requires { data.serviceBullet; }) {
            data.record.service = data.serviceBullet.service(Game::IsQuessa());
            data.record.serviceBulletKey = data.serviceBullet.contentKey;
        }
        // The record is copied before the row is moved; the other way round it would be copied
        // from a moved-from object.
        items.push_back(data.record);
        kept.push_back(std::move(data));
    }
    return kept;
}

}  // namespace

void ContentManager::Load() {
    for (const ServiceData& service : LoadTable<ServiceData>("GameData/Service", _services)) {
        if (service.isCenterService) _centerServices.push_back(service.record.id);
    }
    LoadTable<RequestData>("GameData/Request", _requests);
    LoadTable<EmergencyData>("GameData/Emergency", _crises);
    for (const PresetNameData& name : LoadTable<PresetNameData>("GameData/PresetName", _presetNames)) {
        auto& categories = _presetNameCategories;
        // Lists each category once, in the order in which the names first mention it.
        if (std::find(categories.begin(), categories.end(), name.record.categoryKey) == categories.end()) {
            categories.push_back(name.record.categoryKey);
        }
    }
    LoadTable<NewsArticleData>("GameData/NewsArticle", _articles);
    LoadTable<ConstructionData>("GameData/Construction", _constructions);
    // Raised last, so that handlers find all the tables filled.
    OnContentLoaded.Raise();
}

const ContentService* ContentManager::GetService(ServiceType id) const { return FindById(_services, id); }
const ContentRequest* ContentManager::GetRequest(std::string_view id) const { return FindById(_requests, id); }
const ContentCrisis* ContentManager::GetCrisis(CrisisType id) const { return FindById(_crises, id); }

const ContentConstruction* ContentManager::GetConstruction(std::string_view id) const {
    return FindById(_constructions, id);
}

std::vector<ContentPresetName> ContentManager::GetPresetNames(const LocalizationKey& categoryKey) const {
    std::vector<ContentPresetName> names;
    for (const ContentPresetName& name : _presetNames) {
        if (name.categoryKey.ToString() == categoryKey.ToString()) names.push_back(name);
    }
    // The blank entry has a blank categoryKey too, not the one asked for.
    if (names.empty()) names.emplace_back();
    return names;
}
