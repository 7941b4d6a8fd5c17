#pragma once

#include <string>
#include <string_view>

#include "platform/storage/StoreValue.h"

namespace fuselo {

struct DecodedStore {
    /// Always a table. Of a damaged text, all that stood before the damage.
    StoreValue data;

    /// Empty when the text was sound.
    std::string problem;
};

/// A store's file is one JSON object.
DecodedStore decodeStore(std::string_view text);
std::string encodeStore(const StoreValue& data);

}  // namespace fuselo
