#pragma once

#include <map>
#include <optional>

#include "engine/data/data_element.h"
#include "engine/util/service.h"

/// Expands what data files share: `@constants`, `style="..."` and `template="..."`. The definitions come from every
/// file in "Styles", and from the top level of the file being read. docs/data.md gives the rules.
class StyleSheet : public Service<StyleSheet> {
public:
    DataElement Apply(DataElement document);

private:
    struct Style {
        std::vector<DataAttribute> parameters;
        DataElement body;
    };

    struct Definitions {
        std::map<std::string, std::string, std::less<>> constants;
        std::map<std::string, Style, std::less<>> styles;

        /// Moves the <Constant> and <Style> children out of the document.
        void TakeFrom(DataElement& document);
    };

    struct Included {
        Definitions local;
        Style style;
    };

    const Definitions& shared();
    const Included& Include(const DataAttribute& path);
    void Expand(DataElement& element, const Definitions& local, int depth);
    void ExpandConstants(DataAttribute& attribute, const Definitions& local);
    DataElement Instantiate(const Style& style, const DataElement& user, const Definitions& local, int depth);

    std::optional<Definitions> _shared;
    std::map<std::string, Included> _included;
};
