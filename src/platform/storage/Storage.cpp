/*
 * Keeps named tables in memory and writes each to its own JSON file. `open` creates a store and
 * `read` fills it; a store gets its `path_` only when its file may be overwritten, and with an
 * empty one `flush` answers false without touching the disk. `written_` mirrors what the file
 * holds, so `write` can skip unchanged data. The destructor flushes the stores one last time.
 */
#include "platform/storage/Storage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Strings.h"
#include "platform/host/Host.h"
#include "platform/storage/StoreFormat.h"

namespace fuselo {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t MAX_FILE_BYTES = 1U << 20U;
constexpr std::string_view NOT_WRITABLE = "cannot be written; progress will not be kept";

bool isPlainName(std::string_view name) {
    // Without a slash or a leading dot the name cannot leave the folder. The unsigned char
    // matters, since isalnum is undefined for negative values other than EOF.
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

bool makeWritableFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error && access(folder.c_str(), W_OK) == 0;
}

/// Gives the file a second name, which no earlier file had, and answers whether that worked. The
/// file also stays in its place, in case the run ends before another can be written there.
bool keepCopy(const std::string& path, std::string_view problem) {
    // A hard link shares its bytes with the original, so it keeps the old content only if the path
    // is later replaced by a new file, not rewritten in place.
    std::error_code error;
    std::string copy = path + ".damaged";
    for (int number = 2; fs::exists(copy, error); ++number) {
        copy = path + ".damaged" + std::to_string(number);
    }
    // A link needs no room on the disk, but not every file system has them.
    fs::create_hard_link(path, copy, error);
    if (error && !fs::copy_file(path, copy, error)) {
        return false;
    }
    std::cerr << path << ": " << problem << "; kept as " << copy << '\n';
    return true;
}

/// Whether a value has given way to one of another kind, which means that it was not understood.
bool changesKind(const StoreValue& before, const StoreValue& after) {
    if (before.content().index() != after.content().index()) {
        // Filling in an empty value is no change of kind, but removing a filled table entry is:
        // `get` then answers an empty value, whose kind differs.
        return before != StoreValue();
    }
    const auto kindOf = [](const StoreValue& value) { return value.content().index(); };
    // Lists are compared by the kinds in them, not by position: [1, "a"] to [2, 3] counts as a
    // change, as no text is left, while [1, 2] to [3] does not.
    const auto kindIsGone = [&](const StoreValue& element) {
        return std::ranges::find(after.list(), kindOf(element), kindOf) == after.list().end();
    };
    return std::ranges::any_of(before.list(), kindIsGone) ||
           std::ranges::any_of(before.table(), [&after](const auto& entry) {
               return changesKind(entry.second, after.get(entry.first));
           });
}

}  // namespace

bool Store::flush() {
    const bool written = write();
    if (!written && storage_ && !path_.empty()) {
        storage_->reportFailure(path_, NOT_WRITABLE);
    }
    return written;
}

bool Store::write() {
    if (path_.empty()) {
        return false;
    }
    if (data == written_) {
        return true;
    }
    if (isAsFound_ && changesKind(written_, data) &&
        !keepCopy(path_, "holds values of the wrong kind")) {
        return false;
    }
    // Cleared before the write, so that a retry after a failed write makes no second copy.
    isAsFound_ = false;
    if (!writeFileSafely(path_, encodeStore(data))) {
        return false;
    }
    written_ = data;
    return true;
}

Storage::Storage() : folder_(theHost().dataFolder()) {}

Storage::~Storage() {
    // Listeners go first, so that a failure in these last flushes calls none of them.
    removeAllEventListeners();
    for (const auto& [name, store] : stores_) {
        try {
            store->flush();
        } catch (...) {
            // One store that cannot be written must not keep the others from it.
            std::cerr << name << ": " << NOT_WRITABLE << '\n';
        }
    }
}

std::string Storage::pathOf(std::string_view name) const {
    return concat(folder_, "/", name, ".json");
}

Ref<Store> Storage::open(std::string_view name) {
    if (!isPlainName(name)) {
        throw ArgumentError(concat("\"", name, "\" is not a name for a store"));
    }
    if (const auto found = stores_.find(name); found != stores_.end()) {
        return found->second;
    }
    auto store = create<Store>();
    // Registered before anything is reported, because a CANNOT_SAVE listener may open the same
    // name and must get this store.
    stores_.emplace(name, store);
    store->storage_ = this;
    if (!makeWritableFolder(folder_)) {
        reportFailure(folder_, NOT_WRITABLE);
    }
    if (!folder_.empty()) {
        read(*store, pathOf(name));
    }
    return store;
}

void Storage::read(Store& store, const std::string& path) {
    std::error_code error;
    if (fs::status(path, error).type() == fs::file_type::not_found) {
        store.path_ = path;
        return;
    }
    const auto bytes = fs::file_size(path, error);
    // This result stands when the file is over the size limit and is not decoded.
    DecodedStore decoded{StoreValue::Table(), "too large for a store"};
    try {
        if (error) {
            throw DataError(path, 0, error.message());
        }
        if (bytes <= MAX_FILE_BYTES) {
            decoded = decodeStore(readFile(path));
        }
    } catch (const DataError&) {
        reportFailure(path, "cannot be read; it is left as it is");
        return;
    }

    store.data = std::move(decoded.data);
    if (decoded.problem.empty()) {
        store.path_ = path;
        store.written_ = store.data;
        store.isAsFound_ = true;
    } else if (keepCopy(path, decoded.problem)) {
        store.path_ = path;
        // No table equals an empty value, so the flush does not take the data for unchanged and
        // tries to write the readable part over the damaged file.
        store.written_ = {};
        store.flush();
    } else {
        reportFailure(path, decoded.problem + "; it is left as it is");
    }
}

void Storage::reportFailure(const std::string& path, std::string_view problem) {
    // The flag is set before the event goes out, so a listener that causes another failure does
    // not start a second report.
    if (!std::exchange(failureReported_, true)) {
        std::cerr << path << ": " << problem << '\n';
        dispatchEvent(CANNOT_SAVE);
    }
}

Storage& theStorage() {
    return perRun<Storage>();
}

}  // namespace fuselo
