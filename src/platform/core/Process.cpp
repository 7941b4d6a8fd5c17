#include "platform/core/Process.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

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

void restartWithHugePages(char** arguments) {
#ifdef __GLIBC__
    constexpr const char* VARIABLE = "GLIBC_TUNABLES";
    constexpr const char* SETTING = "glibc.malloc.hugetlb=1";
    const char* tunables = std::getenv(VARIABLE);
    if (tunables != nullptr && std::strstr(tunables, "glibc.malloc.hugetlb") != nullptr) {
        return;
    }
    // The file reads "always [madvise] never": only the middle one needs the allocator's help.
    std::string modes;
    std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), modes);
    if (modes.find("[madvise]") == std::string::npos) {
        return;
    }
    const std::string before = tunables != nullptr ? tunables : "";
    const std::string value = before.empty() ? SETTING : before + ":" + SETTING;
    if (setenv(VARIABLE, value.c_str(), 1) != 0) {
        return;
    }
    // By its own path, not the link to it, so that the process keeps its name.
    std::array<char, PATH_MAX> path{};
    const auto length = readlink("/proc/self/exe", path.data(), path.size());
    if (length > 0 && static_cast<std::size_t>(length) < path.size()) {
        execv(path.data(), arguments);
    }
    // Still this program: go on as it is.
    if (tunables != nullptr) {
        setenv(VARIABLE, before.c_str(), 1);
    } else {
        unsetenv(VARIABLE);
    }
#else
    static_cast<void>(arguments);
#endif
}

}  // namespace fuselo
