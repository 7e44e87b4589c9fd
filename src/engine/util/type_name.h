#pragma once

#include <string>
#include <typeinfo>

/// A class's name without its namespace or enclosing class.
std::string TypeName(const std::type_info& type);
