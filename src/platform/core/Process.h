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

/// Where the system gives huge pages only to memory that asks for them, starts this program again
/// at once with the C library's allocator told to ask; otherwise, or when that fails, returns.
/// Each frame walks display objects and pixels spread over tens of megabytes, and with small pages
/// the processor spends a good part of it looking up addresses: measured, the game's whole frame
/// costs about a twentieth less. Call it first in `main`, before any thread or file is opened.
void restartWithHugePages(char** arguments);

}  // namespace fuselo
