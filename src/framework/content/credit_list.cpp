/*
 * Reads the credits from a record in which an entry must have a name but may leave out its title.
 */
#include "framework/content/credit_list.h"

#include "engine/data/fields.h"

namespace Ostrand::Content {

void CreditList::Entry::Describe(Fields& fields) {
    fields.Require("name", Name);
    fields("title", Title);
}

std::shared_ptr<CreditList> CreditList::LoadResource(const std::string& path) { return LoadRecord<CreditList>(path); }

void CreditList::Describe(Fields& fields) { fields("entries", m_entries); }

}  // namespace Ostrand::Content
