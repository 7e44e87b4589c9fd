/// The play statistics that a game reports: their ids at the service, and the values that wait to be sent.
#pragma once

#include <string>
#include <vector>

#include "engine/util/json_node.h"

class Fields;

struct StatDef {
    enum class Type { Count, Enum, Serializable };

    std::string name;
    Type type = Type::Count;

    void Describe(Fields& fields);
};

class StatTable {
public:
    struct Stat {
        std::string adminName;
        StatDef::Type statType;
        std::string sid = "-1";
    };

    StatTable() = default;
    explicit StatTable(const std::vector<StatDef>& definitions);

    /// Null for an unknown name.
    const Stat* Find(std::string_view name) const;

    /// What the service is told at registration.
    JsonNode Definitions() const;
    /// Takes the ids from the service's answer, or none of them if one is missing.
    bool TakeIds(const JsonNode& reply);

    /// A later value replaces an earlier one in its place.
    void Stage(const Stat& stat, JsonNode value);
    bool hasStaged() const { return !_staged.empty(); }
    JsonNode Staged() const;
    /// Unstages what was sent. A value that has changed since then stays for the next commit.
    void Unstage(const JsonNode& sent);

private:
    std::vector<Stat> _stats;
    std::vector<std::pair<std::string, JsonNode>> _staged;
};
