#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/EventDispatcher.h"
#include "platform/storage/StoreValue.h"

namespace fuselo {

class Storage;

/// One named table of values. It lives in memory and reaches its file on `flush` and when the run
/// ends. One that is made directly has no file.
class Store {
public:
    /// Answers whether the file now holds the data. An untouched store makes no file.
    bool flush();

    StoreValue data = StoreValue::Table();

private:
    friend class Storage;

    bool write();

    Weak<Storage> storage_;

    /// Empty when the file must be left alone.
    std::string path_;
    StoreValue written_ = StoreValue::Table();

    /// The file is the one that the run found, and no copy of it has been kept.
    bool isAsFound_ = false;
};

/// The run's stores, as JSON files in the host's data folder. Nothing that is on disk is ever lost:
/// a file that is damaged or holds values of the wrong kind is kept under another name and what can
/// be read of it is used, and one that cannot be read at all is left alone. Without a writable
/// folder the stores live in memory.
class Storage : public EventDispatcher {
public:
    /// Sent once in a run, when it first turns out that something cannot be kept.
    static constexpr std::string_view CANNOT_SAVE = "cannotSave";

    Storage();
    ~Storage() override;

    /// The same store for the same name. A name that could leave the folder is an `ArgumentError`.
    Ref<Store> open(std::string_view name);

    std::string pathOf(std::string_view name) const;

private:
    friend class Store;

    void read(Store& store, const std::string& path);
    void reportFailure(const std::string& path, std::string_view problem);

    std::string folder_;
    std::map<std::string, Ref<Store>, std::less<>> stores_;
    bool failureReported_ = false;
};

/// The storage of this run.
Storage& theStorage();

}  // namespace fuselo
