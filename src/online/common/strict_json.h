/// JSON read by the letter, for text from the network: JsonNode alone would take any single word for a value.
#pragma once

#include "engine/util/json_node.h"

/// Nothing for a text that is not well-formed JSON.
std::optional<JsonNode> ParseStrictJson(std::string_view text);

/// One member to a line, for the log.
std::string ToIndentedJson(const JsonNode& node);
