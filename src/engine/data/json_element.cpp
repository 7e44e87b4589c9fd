/*
 * Converts a JSON document into a tree of DataElements by recursion, carrying each element's path
 * along as its origin.
 */
#include <nlohmann/json.hpp>

#include "engine/data/data_element.h"

namespace {

using Json = nlohmann::ordered_json;

// dump() would keep a string's quotes; other values take their JSON spelling, such as 1.5 or true.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The parser keeps no line numbers, so a message names the member's path instead.
DataElement Convert(const std::string& name, const Json& value, const std::string& place) {
    DataElement element{name, {}, {}, {}, {std::make_shared<const std::string>(place)}};
    if (!value.is_object()) {
        element.text = TextOf(value);
        return element;
    }
    for (const auto& [key, member] : value.items()) {
        if (member.is_array()) {
            for (size_t i = 0; i < member.size(); ++i) {
                // {"a": [1, 2]} gives two children a with the texts "1" and "2". An empty array
                // gives none, as if it were left out.
                element.children.push_back(Convert(key, member[i], place + "/" + key + "/" + std::to_string(i)));
            }
        } else if (member.is_object()) {
            element.children.push_back(Convert(key, member, place + "/" + key));
        } else if (!member.is_null()) {
            // Null members are dropped, so the field keeps its default.
            element.attributes.push_back({key, TextOf(member), element.origin});
        }
    }
    return element;
}

}  // namespace

DataElement ParseJson(const std::string& text, const std::string& file) {
    try {
        return Convert("document", Json::parse(text), file + "#");
    } catch (const Json::exception& error) {
        throw DataError(file + ": " + error.what());
    }
}
