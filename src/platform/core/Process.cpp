#include "platform/core/Process.h"

#include <cstdlib>
#include <fstream>
#include <memory>

#include <cxxabi.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace fuselo {

std::string nameOfType(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

long residentMebibytes() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024L * 1024);
}

void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace fuselo
