/*
 * Finds the asset folder and reads, lists and replaces whole files. Asset paths start from the
 * chosen folder if there is one, otherwise from a folder worked out once from the executable's
 * place. Reading reports failure by throwing, writing by answering false. A write fills and syncs
 * a temporary file beside the target, which takes the target's name only once it is complete.
 */
#include "platform/core/Files.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <SDL_filesystem.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/core/Error.h"

namespace fuselo {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string chosenAssetFolder;

std::string installedAssetFolder() {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    // The ".." is folded as text: a base of "/opt/game/bin/" gives
    // "/opt/game/share/fuselo/assets". Without a base path the result is relative to the working
    // directory.
    return (fs::path(base ? base.get() : ".") / "../share/fuselo/assets").lexically_normal();
}

bool writeAndSync(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    // The order matters: `fflush` hands the stream's buffer to the system, and `fsync` can only
    // sync what the system already has.
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// A rename lasts through a power cut only once its folder is synced.
void syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

std::string assetPath(std::string_view relative) {
    static const std::string installed = installedAssetFolder();
    const fs::path folder = chosenAssetFolder.empty() ? installed : chosenAssetFolder;
    // Joining an empty path would leave a separator at the end of the folder.
    return relative.empty() ? folder : folder / relative;
}

void setAssetFolder(std::string folder) {
    chosenAssetFolder = std::move(folder);
}

std::string readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) {
        throw DataError(path, 0, "the file cannot be opened");
    }
    std::string content;
    std::array<char, 16384> buffer{};
    // `fread` answers 0 both at the end and on an error, so `ferror` has to tell them apart after
    // the loop.
    while (const auto count = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
        content.append(buffer.data(), count);
    }
    if (std::ferror(file.get()) != 0) {
        throw DataError(path, 0, "the file cannot be read");
    }
    return content;
}

std::vector<std::string> findFiles(const std::string& folder, std::string_view extension) {
    std::vector<std::string> files;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    // A directory is walked in no specified order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string fileStem(const std::string& path) {
    return fs::path(path).stem();
}

bool writeFileSafely(const std::string& path, std::string_view content) {
    // Made absolute first, because a bare name such as "save.txt" has an empty parent path, which
    // could be neither created nor synced.
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);

    // The process number keeps two running games from writing into one file.
    const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
    if (writeAndSync(temporary, content) && fs::file_size(temporary, error) == content.size()) {
        fs::rename(temporary, path, error);
        if (!error) {
            syncFolder(folder);
            return true;
        }
    }
    fs::remove(temporary, error);
    return false;
}

}  // namespace fuselo
