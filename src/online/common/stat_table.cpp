/*
 * Keeps the list of statistics built from the definitions, and a queue of JSON entries that wait
 * to be sent. TakeIds has to succeed before Stage is of use, since each entry copies the id that
 * the statistic holds at that moment, which is "-1" until then. What Staged returns can be handed
 * to Unstage later, because entries are matched by their text.
 */
#include "online/common/stat_table.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/util/utf8.h"

void StatDef::Describe(Fields& fields) {
    fields.Require("name", name);
    fields("type", type);
}

StatTable::StatTable(const std::vector<StatDef>& definitions) {
    for (const StatDef& definition : definitions) _stats.push_back({definition.name, definition.type});
}

const StatTable::Stat* StatTable::Find(std::string_view name) const {
    for (const Stat& stat : _stats) {
        if (stat.adminName == name) return &stat;
    }
    return nullptr;
}

JsonNode StatTable::Definitions() const {
    JsonNode list = JsonNode::MakeArray();
    for (const Stat& stat : _stats) {
        list.Add(JsonNode().Set("adminName", stat.adminName).Set("statType", Utf8::ToLower(EnumName(stat.statType))));
    }
    return list;
}

bool StatTable::TakeIds(const JsonNode& reply) {
    // An id whose text is empty counts as missing. The whole answer is checked before the first id
    // is stored.
    const auto isMissing = [&](const Stat& stat) { return reply[stat.adminName].AsText().empty(); };
    if (!reply.isObject() || std::any_of(_stats.begin(), _stats.end(), isMissing)) return false;
    for (Stat& stat : _stats) stat.sid = reply[stat.adminName].AsText();
    return true;
}

void StatTable::Stage(const Stat& stat, JsonNode value) {
    const JsonNode entry = JsonNode().Set("sid", stat.sid).Set("value", std::move(value));
    for (auto& [name, staged] : _staged) {
        if (name != stat.adminName) continue;
        staged = entry;
        return;
    }
    _staged.emplace_back(stat.adminName, entry);
}

JsonNode StatTable::Staged() const {
    JsonNode list = JsonNode::MakeArray();
    for (const auto& [name, entry] : _staged) list.Add(entry);
    return list;
}

void StatTable::Unstage(const JsonNode& sent) {
    for (const JsonNode& entry : sent.items()) {
        // If a value of 5 was sent and 6 has been staged since, the two texts differ and the entry
        // with 6 stays.
        std::erase_if(_staged, [&](const auto& staged) { return staged.second.ToString() == entry.ToString(); });
    }
}
