/*
 * Throws the error that a Handle reports when an empty one is dereferenced.
 */
#include "engine/util/object.h"

#include <stdexcept>

void ThrowEmptyHandle() { throw std::logic_error("A reference was used that is not set, or whose target is gone"); }
