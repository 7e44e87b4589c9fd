/*
 * Rewrites a parsed document until no shared definition is left to look up. Apply strips the
 * document's own definitions and parameters and then treats the rest as a style without a user.
 * Instantiate copies a style's body, fills in its `$` parameters and calls Expand, which replaces
 * `@` constants and calls Instantiate again for each template or style an element names. The
 * layers are merged with the element itself on top. Shared definitions and included templates are
 * loaded on first use and kept, unexpanded, for later documents.
 */
#include "engine/data/style_sheet.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/data/component_registry.h"
#include "engine/resources/resources.h"
#include "engine/util/strings.h"

namespace {

constexpr int MAX_DEPTH = 32;
constexpr std::string_view REQUIRED = "?";

/// Rewrites each word that follows the mark, for which `lookUp` has a replacement. Braces may close the word off.
template <class LookUp>
void ReplaceMarked(std::string& text, char mark, LookUp lookUp) {
    for (size_t at = 0; (at = text.find(mark, at)) != text.npos;) {
        const bool braced = text[at + 1] == '{';
        const size_t start = at + 1 + braced;
        size_t end = start;
        while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_') ++end;
        const std::string* replacement = end > start ? lookUp(text.substr(start, end - start)) : nullptr;
        // In "${w}px" the mark is at 0, the word runs from 2 to 3, and 3 + 1 - 0 = 4 characters
        // are replaced, closing brace included. A mark without a word or a replacement stays as it
        // is.
        if (replacement) text.replace(at, end + braced - at, *replacement);
        // Continues after the inserted text, so a replacement that contains the mark is not
        // scanned again and cannot loop for ever.
        at += replacement ? replacement->size() : 1;
    }
}

void FillParameters(DataElement& element, const DataElement& arguments) {
    for (DataAttribute& attribute : element.attributes) {
        ReplaceMarked(attribute.value, '$', [&](const std::string& name) -> const std::string* {
            const DataAttribute* argument = arguments.Find(name);
            if (!argument) return nullptr;
            attribute.origin = argument->origin;  // A bad value is the caller's mistake.
            return &argument->value;
        });
    }
    for (DataElement& child : element.children) FillParameters(child, arguments);
}

/// Lays an element over the one its style gave. Nodes of one name and components of one class are merged in turn;
/// the child elements of anything else replace those of their name.
void Merge(DataElement& base, DataElement over) {
    const ComponentRegistry& registry = ComponentRegistry::Get();
    const bool isNode = registry.IsNodeElement(over.name) || over.name == "Scene";
    if (base.name != over.name && !(isNode && registry.IsNodeElement(base.name))) {
        over.origin.Fail(fmt::format("<{}> cannot be based on a <{}>", over.name, base.name));
    }
    // A plain <Node> takes on the kind of node its style gave; a more specific name replaces it.
    if (over.name != "Node") base.name = over.name;
    base.origin = over.origin;
    for (const DataAttribute& attribute : over.attributes) base.Set(attribute);

    if (!isNode) {
        // All children of these names go before any is added, so the upper element may bring
        // several of one name.
        for (const DataElement& child : over.children) {
            std::erase_if(base.children, [&](const DataElement& given) { return given.name == child.name; });
        }
    }
    // Only children present before the loop can be matched; otherwise two new siblings of one
    // class would merge with each other. For anything but a node this is 0, and every child is
    // appended.
    const auto inherited = static_cast<std::ptrdiff_t>(isNode ? base.children.size() : 0);
    for (DataElement& child : over.children) {
        const auto end = base.children.begin() + inherited;
        const auto same = std::find_if(base.children.begin(), end, [&](const DataElement& given) {
            // Nodes match by their "name" attribute, whatever their kind, and a node without one
            // is always added. Components match by class.
            if (!registry.IsNodeElement(child.name)) return given.name == child.name;
            return registry.IsNodeElement(given.name) && child.Find("name") && given.Get("name") == child.Get("name");
        });
        if (same != end) {
            Merge(*same, std::move(child));
        } else {
            base.children.push_back(std::move(child));
        }
    }
}

/// Removes a document's <Parameters> and returns them.
std::vector<DataAttribute> TakeParameters(DataElement& document) {
    std::vector<DataAttribute> parameters;
    std::erase_if(document.children, [&](const DataElement& child) {
        if (child.name == "Parameters") parameters = child.attributes;
        return child.name == "Parameters";
    });
    return parameters;
}

}  // namespace

void StyleSheet::Definitions::TakeFrom(DataElement& document) {
    std::erase_if(document.children, [&](DataElement& child) {
        if (child.name != "Constant" && child.name != "Style") return false;
        const std::string name = child.Require("name");
        bool isNew = false;
        if (child.name == "Constant") {
            isNew = constants.emplace(name, child.Require("value")).second;
        } else {
            if (child.children.size() != 1) child.origin.Fail("a style holds exactly one element");
            // With "name" gone, the attributes left on <Style> are its parameters and their
            // defaults.
            child.Erase("name");
            isNew = styles.emplace(name, Style{child.attributes, child.children.front()}).second;
        }
        if (!isNew) child.origin.Fail(fmt::format("'{}' is defined twice", name));
        return true;
    });
}

const StyleSheet::Definitions& StyleSheet::shared() {
    if (!_shared) {
        Definitions definitions;
        for (const std::string& path : Resources::Get().List("Styles")) {
            DataElement document = ParseXml(Resources::Get().ReadFile(path).value_or(""), path);
            definitions.TakeFrom(document);
            if (!document.children.empty()) document.children.front().origin.Fail("expected <Constant> or <Style>");
        }
        // Stored only once complete, so a mistake in a file leaves nothing half loaded and the
        // next call starts afresh.
        _shared = std::move(definitions);
    }
    return *_shared;
}

const StyleSheet::Included& StyleSheet::Include(const DataAttribute& path) {
    if (const auto known = _included.find(path.value); known != _included.end()) return known->second;
    auto text = Resources::Get().ReadFile(path.value + ".xml");
    if (!text) path.origin.Fail(fmt::format("there is no template '{}'", path.value));
    Included included;
    included.style.body = ParseXml(std::move(*text), path.value + ".xml");
    included.local.TakeFrom(included.style.body);
    included.style.parameters = TakeParameters(included.style.body);
    // Expand holds this reference while nested templates are added to the map; std::map keeps its
    // elements in place, so it stays valid.
    return _included.emplace(path.value, std::move(included)).first->second;
}

DataElement StyleSheet::Apply(DataElement document) {
    Definitions local;
    local.TakeFrom(document);
    std::vector<DataAttribute> parameters = TakeParameters(document);
    // Built before the document is moved from. It has no attributes, so parameters take their
    // defaults, and one marked as required throws at the document's origin.
    const DataElement noArguments{document.name, {}, {}, {}, document.origin};
    return Instantiate({std::move(parameters), std::move(document)}, noArguments, local, 0);
}

DataElement StyleSheet::Instantiate(const Style& style, const DataElement& user, const Definitions& local, int depth) {
    // Expand gets depth + 1 and passes it unchanged to children, so this counts nested styles and
    // templates, not nested elements. Without it a style that names itself would recurse without
    // end.
    if (depth > MAX_DEPTH) user.origin.Fail("styles or templates refer to each other in a circle");
    DataElement arguments;
    for (const DataAttribute& parameter : style.parameters) {
        if (parameter.value == REQUIRED) user.Require(parameter.name);
        const DataAttribute* given = user.Find(parameter.name);
        arguments.attributes.push_back(given ? *given : parameter);
    }
    DataElement element = style.body;
    // Parameters go in before expansion, so a body may say style="$kind" and a default may be a
    // constant.
    if (!arguments.attributes.empty()) FillParameters(element, arguments);
    Expand(element, local, depth + 1);
    return element;
}

void StyleSheet::Expand(DataElement& element, const Definitions& local, int depth) {
    // The element's own constants are resolved first, in its own scope, so a style receives
    // finished values as arguments.
    for (DataAttribute& attribute : element.attributes) ExpandConstants(attribute, local);
    for (DataElement& child : element.children) Expand(child, local, depth);

    std::optional<DataElement> base;
    // Names to remove at the end, since a parameter is not a field of the element. They stay until
    // all layers are made because two styles may take the same parameter.
    std::vector<std::string> used{"template", "style"};
    const auto layOn = [&](const Style& style, const Definitions& scope) {
        DataElement layer = Instantiate(style, element, scope, depth);
        if (base) {
            Merge(*base, std::move(layer));
        } else {
            base = std::move(layer);
        }
        for (const DataAttribute& parameter : style.parameters) used.push_back(parameter.name);
    };

    if (const DataAttribute* path = element.Find("template")) {
        const Included& included = Include(*path);
        layOn(included.style, included.local);
    }
    // Later layers win: with style="a b", b lies over a, and both over the template.
    for (std::string_view name : SplitWords(element.Get("style"))) {
        const auto& styles = local.styles.contains(name) ? local.styles : shared().styles;
        const auto style = styles.find(name);
        if (style == styles.end()) element.origin.Fail(fmt::format("there is no style '{}'", name));
        // A shared style is expanded with the document's definitions, so a local constant
        // overrides the shared one inside it. A template gets its own file's definitions instead.
        layOn(style->second, local);
    }
    for (const std::string& name : used) element.Erase(name);
    if (!base) return;
    Merge(*base, std::move(element));
    element = std::move(*base);
}

void StyleSheet::ExpandConstants(DataAttribute& attribute, const Definitions& local) {
    ReplaceMarked(attribute.value, '@', [&](const std::string& name) {
        const auto& constants = local.constants.contains(name) ? local.constants : shared().constants;
        const auto constant = constants.find(name);
        // Unlike an unknown `$` parameter, which is left in the text, an unknown constant is an
        // error.
        if (constant == constants.end()) attribute.origin.Fail(fmt::format("there is no constant '@{}'", name));
        return &constant->second;
    });
}
