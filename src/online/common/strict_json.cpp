/*
 * Lets nlohmann's strict grammar accept a text before JsonNode parses it, and re-parses a node's
 * text to print it indented.
 */
#include "online/common/strict_json.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

std::optional<JsonNode> ParseStrictJson(std::string_view text) {
    return Json::accept(text) ? JsonNode::Parse(text) : std::nullopt;
}

std::string ToIndentedJson(const JsonNode& node) {
    return Json::parse(node.ToString(), nullptr, /*allow_exceptions=*/false).dump(2);
}
