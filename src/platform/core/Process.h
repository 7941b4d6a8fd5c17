#pragma once

#include <string>
#include <typeinfo>

namespace fuselo {

/// The name of a type as the source spells it, with its namespaces.
std::string nameOfType(const std::type_info& type);

/// The memory in use; 0 on a system that does not tell.
long residentMebibytes();

/// Hands the memory that has been freed back to the system, where the C library can.
void returnFreedMemory();

}  // namespace fuselo
