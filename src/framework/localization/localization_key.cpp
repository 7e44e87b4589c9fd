/*
 * Fills language codes and both kinds of key from a field's text; a code is built anew, so its
 * hash fits.
 */
#include "framework/localization/localization_key.h"

#include "engine/data/fields.h"

namespace Ostrand::Localization {

void ParseField(const FieldText& field, LanguageCode& code) { code = LanguageCode(std::string(field.text)); }

void ParseField(const FieldText& field, LocalizationKey& key) { key = field.text; }

void ParseField(const FieldText& field, LocalizationKeyClassic& key) { key.value = field.text; }

}  // namespace Ostrand::Localization
