/*
 * Reads one language's glossary, in which an entry must have a definition, while its terms and the
 * language code are not required.
 */
#include "framework/glossary/glossary.h"

#include "engine/data/fields.h"

namespace Varnel {

void Glossary::Entry::Describe(Fields& fields) {
    fields("terms", Terms);
    fields.Require("definition", Definition);
}

std::shared_ptr<Glossary> Glossary::LoadResource(const std::string& path) { return LoadRecord<Glossary>(path); }

void Glossary::Describe(Fields& fields) {
    fields("languageCode", m_languageCode);
    fields("entries", m_entries);
}

}  // namespace Varnel
