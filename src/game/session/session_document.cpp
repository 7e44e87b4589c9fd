// The saved text of a Session. Stored games depend on every key and spelling here.
#include "engine/util/enum_names.h"
#include "engine/util/json_node.h"
#include "game/game.h"
#include "game/session/earliest_release.h"
#include "game/session/session.h"

namespace {

/// Each record lists its members once, to a Writer or a Reader.
template <class Record, class Visitor>
void VisitMembers(Record& record, Visitor&& visit) {
    using Plain = std::remove_const_t<Record>;
    // The branch is chosen at compile time, with const removed so that saving and loading share
    // it. The id is not visited: Save writes it separately, and Load finds the record by its key.
    // The last branch takes any type not named above, which among the present tables is
    // StateConstruction, so a new kind of record needs a branch of its own.
    if constexpr (std::is_same_v<Plain, Session::StateYear>) {
        visit("fundsEarned", record.fundsEarned);
        visit("onetimeExpenses", record.onetimeExpenses);
        visit("costInterval", record.costInterval);
        visit("perkFunds", record.perkFunds);
    } else if constexpr (std::is_same_v<Plain, Session::StateRequest>) {
        visit("state", record.state);
        visit("yearCompleted", record.yearCompleted);
        visit("headId", record.headId);
    } else if constexpr (std::is_same_v<Plain, Session::StateCrisis>) {
        visit("state", record.state);
    } else if constexpr (std::is_same_v<Plain, Session::StateTutorial>) {
        visit("completed", record.completed);
    } else if constexpr (std::is_same_v<Plain, Session::StateExpansion>) {
        visit("settingsIndex", record.settingsIndex);
        visit("isPurchased", record.isPurchased);
        visit("constructionId", record.constructionId);
    } else if constexpr (std::is_same_v<Plain, Session::StateTownship>) {
        visit("stage", record.stage);
        visit("threshold1", record.threshold1);
        visit("threshold2", record.threshold2);
    } else {
        visit("yearBuilt", record.yearBuilt);
    }
}

// One list serves both directions, so a member added here is saved and loaded at once. Saves
// written before the addition lack it, so what the Reader gives for an absent member must be
// acceptable.
void VisitGeneral(auto& session, auto&& visit) {
    visit("impactPoints", session.impactPoints);
    visit("playtime", session.playtime);
    visit("countyName", session.countyName);
    visit("countyType", session.countyType);
    visit("year", session.year);
    visit("difficulty", session.difficulty);
    visit("service", session.service);
    visit("funds", session.funds);
    visit("approval", session.approval);
    visit("salesTax", session.salesTax);
    visit("townshipIndex", session.townshipIndex);
    visit("population", session.population);
    visit("muted", session.muted);
    visit("gender", session.gender);
    visit("title", session.title);
    visit("mismatchedRequests", session.mismatchedRequests);
    visit("propertyTax", session.propertyTax);
    visit("timeStamp", session.timeStamp);
    visit("uid", session.uid);
}

void VisitActor(auto& session, auto&& visit) {
    visit("headId", session.headId);
    visit("torsoId", session.torsoId);
    visit("legId", session.legId);
}

struct Writer {
    JsonNode json;

    // Not being a template, this overload wins over the one below for a TimeSpan, which is stored
    // as text.
    void operator()(const char* key, TimeSpan span) { json.Set(key, span.ToString()); }
    template <class Value>
    void operator()(const char* key, const Value& value) {
        // Storing the name instead of the number lets an enumeration be reordered without
        // disturbing saved games, but not renamed.
        if constexpr (std::is_enum_v<Value>) {
            json.Set(key, EnumName(value));
        } else {
            json.Set(key, value);
        }
    }
};

/// An absent member reads as 0, false or no text; an absent enumeration keeps its default.
struct Reader {
    const JsonNode& json;
    // All Readers of one load share this flag and only ever clear it, so a single bad value
    // anywhere spoils the whole save.
    bool& usable;

    void operator()(const char* key, int& value) const { value = json[key].AsInt(); }
    void operator()(const char* key, float& value) const { value = json[key].AsFloat(); }
    void operator()(const char* key, bool& value) const { value = json[key].AsBool(); }
    void operator()(const char* key, std::string& value) const { value = json[key].AsText(); }
    void operator()(const char* key, TimeSpan& value) const { value = TimeSpan::Parse(json[key].AsText()); }
    template <class Enum>
    void operator()(const char* key, Enum& value) const {
        // A known name is taken over and an absent key leaves the value alone. A name that is
        // present but unknown, such as "harbourAMB" for a department, makes the save unusable.
        const std::optional<Enum> member = ParseEnum<Enum>(json[key].AsText());
        if (json[key].exists() && !member) usable = false;
        value = member.value_or(value);
    }
};

}  // namespace

// Self is const when saving and mutable when loading. The template is defined in this source file,
// so it can only be used here.
template <class Self, class Visitor>
void Session::VisitTables(Self& self, Visitor visit) {
    visit("requests", self._requests);
    visit("crises", self._crises);
    visit("years", self._years);
    visit("tutorials", self._tutorials);
    visit("expansions", self._expansions);
    visit("townships", self._townships);
    visit("construction", self._constructions);
}

// Builds nested text: each record becomes an entry with its id under "key" and its members under
// "json" as a string that is itself JSON. The settings are also stored as JSON inside a string.
// Load has to unwrap both in the same way.
std::string Session::Save() const {
    Writer general;
    Writer actor;
    VisitGeneral(*this, general);
    VisitActor(*this, actor);

    JsonNode document;
    document.Set("general", general.json).Set("savedSettings", SavedSettings.ToJson()).Set("actor", actor.json);
    document.Set("saveVersion", VERSION_NUM).Set("gameVersionCode", Game::GameVersion().versionCode);
    VisitTables(*this, [&](const char* name, const auto& table) {
        JsonNode entries = JsonNode::MakeArray();
        for (const auto& record : table) {
            Writer members;
            members("id", record.id);
            VisitMembers(record, members);
            entries.Add(JsonNode().Set("key", record.id).Set("json", members.json.ToString()));
        }
        document.Set(name, std::move(entries));
    });
    JsonNode deck = JsonNode::MakeArray();
    for (const std::string& id : requestList) deck.Add(id);
    return document.Set("requestList", std::move(deck)).ToString();
}

// Fills a separate Session and moves it over this one only at the very end, so each early return
// leaves the current game as it was.
bool Session::Load(std::string_view text) {
    std::optional<JsonNode> parsed = JsonNode::Parse(text);
    if (!parsed || !(*parsed)["general"].isObject()) return false;
    JsonNode& document = *parsed;
    // A missing version reads as 0 and so counts as the earliest release. The conversion must come
    // before anything is read, because it changes the ids by which records are found.
    if (document["saveVersion"].AsInt() <= 1) ConvertEarliestRelease(document);

    Session loaded;
    bool usable = true;
    // The records must exist first, because the tables below only fill them and never add any. An
    // entry for a request that the content no longer has is skipped, and a request new to the
    // content keeps its default state.
    loaded.ResetRecords();
    VisitGeneral(loaded, Reader{document["general"], usable});
    VisitActor(loaded, Reader{document["actor"], usable});
    // Unreadable settings do not cost the player the game; they fall back to the defaults.
    loaded.SavedSettings = PMSavedSettings::FromJson(document["savedSettings"].AsText()).value_or(PMSavedSettings());
    VisitTables(loaded, [&](const char* name, auto& table) {
        for (const JsonNode& entry : document[name].items()) {
            const auto isKeyed = [&](const StateBase& state) { return state.id == entry["key"].AsText(); };
            const auto record = std::find_if(table.begin(), table.end(), isKeyed);
            if (record == table.end()) continue;
            const JsonNode members = JsonNode::Parse(entry["json"].AsText()).value_or(JsonNode());
            // Combining with the earlier result keeps a good entry from hiding a bad one before
            // it.
            usable &= members.isObject();
            VisitMembers(*record, Reader{members, usable});
        }
    });
    for (const JsonNode& id : document["requestList"].items()) loaded.requestList.push_back(id.AsText());
    // Repair comes last, so it only sees a save whose values could all be read and which
    // FitsTheGame has accepted.
    if (!usable || !loaded.FitsTheGame() || !loaded.Repair()) return false;

    // These members are not in the document, so they are carried over by hand. Another unsaved
    // member would need a line here, or loading would set it back to its default. The move also
    // replaces the tables, so references taken from the getters before a load must not be used
    // after it.
    loaded.month = month;
    loaded.time = time;
    loaded.crisis = crisis;
    loaded.monthlyPopulation = monthlyPopulation;
    *this = std::move(loaded);
    return true;
}
