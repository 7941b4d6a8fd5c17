#pragma once

#include <optional>
#include <string>

#include "foundation/IDestroyable.h"
#include "platform/core/Singleton.h"
#include "platform/storage/Storage.h"

namespace fuselo {

/// The country that the player chose last, in a store that all the publisher's games share.
class CountryCookie : public Object, public IDestroyable {
public:
    static CountryCookie& Instance() { return Singleton<CountryCookie>::get(); }

    std::optional<std::string> country() const { return store_->data.get(KEY).text(); }
    void setCountry(std::string code) { store_->data[KEY] = std::move(code); }

    void destroy() override { Singleton<CountryCookie>::drop(); }

private:
    friend class Singleton<CountryCookie>;

    static constexpr std::string_view KEY = "savedLang";

    CountryCookie() = default;

    Ref<Store> store_ = theStorage().open("vexagames_language_v100");
};

}  // namespace fuselo
