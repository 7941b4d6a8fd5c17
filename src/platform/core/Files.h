#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuselo {

/// The path of a file or folder under `assets/`, which is found relative to the executable.
std::string assetPath(std::string_view relative = {});

/// Makes `assetPath` answer from another folder; the empty text goes back to the usual one.
void setAssetFolder(std::string folder);

/// The whole file. Throws a `DataError` that names it when it cannot be read.
std::string readFile(const std::string& path);

/// The files with that extension (".svg") anywhere below the folder, sorted.
std::vector<std::string> findFiles(const std::string& folder, std::string_view extension);

/// The file's name without folder and extension.
std::string fileStem(const std::string& path);

/// Replaces the file through a temporary one, a sync and a rename, so that a crash leaves the old
/// content or the new, whole. Makes missing folders. Answers whether it worked.
bool writeFileSafely(const std::string& path, std::string_view content);

}  // namespace fuselo
