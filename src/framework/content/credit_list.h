/// Who is credited, in order: `<Credits><entries name="..." title="..."/>...</Credits>`, or the same in JSON.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/content/content_asset.h"

class Fields;

namespace Ostrand::Content {

class CreditList : public ContentAsset {
public:
    struct Entry {
        void Describe(Fields& fields);

        std::string Name;
        std::string Title;  ///< Empty for an organisation.
    };

    static std::shared_ptr<CreditList> LoadResource(const std::string& path);
    void Describe(Fields& fields);

    /// Throws std::out_of_range outside the list.
    const Entry& operator[](size_t position) const { return m_entries.at(position); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

}  // namespace Ostrand::Content
