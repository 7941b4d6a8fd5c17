#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuselo {

/// A data folder that lasts over several runs, and goes with the test.
struct TemporaryFolder {
    TemporaryFolder() { path = mkdtemp(path.data()); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "fuselo-test-XXXXXX";
};

}  // namespace fuselo
