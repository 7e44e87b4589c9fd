/*
 * Rewrites a parsed save in place, so that the ordinary loading code can read it. The general
 * section gets the present title and department names. The request table and the deck then go
 * through the same list of renamings, which keeps every id in the deck in step with its record.
 */
#include "game/session/earliest_release.h"

#include <span>

#include "engine/util/json_node.h"
#include "engine/util/log.h"

namespace {

struct Renaming {
    std::string_view from;
    std::string_view to;
};

constexpr Renaming REQUESTS[] = {
    {"morepatrol", "comprog"}, {"parole", "juvie"}, {"prosecutors", "defense"}, {"wardens", "ambulance"}};
constexpr Renaming CRISES[] = {{"StrangeIllness", "FoodContamination"}};

// An id without a renaming comes back unchanged, as a view of the caller's text, which must
// therefore outlive the result.
std::string_view Renamed(std::string_view id, std::span<const Renaming> renamings) {
    for (const Renaming& renaming : renamings) {
        if (renaming.from == id) return renaming.to;
    }
    return id;
}

// A record takes its id from its key, so the copy inside "json" need not be touched.
void RenameKeys(JsonNode& document, std::string_view table, std::span<const Renaming> renamings) {
    JsonNode entries = JsonNode::MakeArray();
    for (JsonNode entry : document[table].items())
        entries.Add(entry.Set("key", Renamed(entry["key"].AsText(), renamings)));
    document.Set(table, std::move(entries));
}

}  // namespace

void ConvertEarliestRelease(JsonNode& document) {
    Log::Info("Converting 2017 Save to Version 2. 2020");

    JsonNode general = document["general"];
    if (general["title"].AsText() == "Freeholder") general.Set("title", "Commissioner");
    // The suffix goes on first: "health" becomes "healthAMB", while "sheriff" becomes "sheriffAMB"
    // and only then "safetyAMB".
    const std::string service = general["service"].AsText() + "AMB";
    general.Set("service", service == "sheriffAMB" ? "safetyAMB" : service);
    document.Set("general", std::move(general));

    RenameKeys(document, "requests", REQUESTS);
    RenameKeys(document, "crises", CRISES);
    JsonNode deck = JsonNode::MakeArray();
    for (const JsonNode& id : document["requestList"].items()) deck.Add(Renamed(id.AsText(), REQUESTS));
    document.Set("requestList", std::move(deck));
}
