/*
 * Binds the members of three small components to the field names in their data, and reads one list
 * back through both of its lookups.
 */
#include "framework/examples/example_data.h"

#include "engine/data/fields.h"
#include "engine/util/log.h"

namespace Ostrand::Examples {

void ProbabilityList::ProbabilityListExample::Describe(Fields& fields) {
    fields("someString", someString);
    fields("animalProbability", animalProbability);
    fields("someInt", someInt);
}

// The list gets its entries through Describe, so that has to run first.
void ProbabilityList::ProbabilityListExample::OnCreate() {
    Log::Info("Probability at index 0: {}", animalProbability.Get(0));
    Log::Info("Cat Probability: {}", animalProbability.Get("Cat"));
}

void StringSearch::StringSearchExample::Describe(Fields& fields) { fields("levelName", levelName); }

}  // namespace Ostrand::Examples

void Zo::Utilities::Note::Describe(Fields& fields) { fields("text", _text); }
