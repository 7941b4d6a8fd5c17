#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Runtime.h"
#include "platform/display/Container.h"

namespace fuselo {

/// The classes that start-up builds by name, each from the main layer.
class ClassRegistry {
public:
    using Maker = std::function<Ref<Object>(const Ref<Container>&)>;

    template <class T>
    static void add(std::string_view name) {
        perRun<ClassRegistry>().makers_[std::string(name)] = [](const Ref<Container>& mainLayer) {
            return create<T>(mainLayer);
        };
    }

    /// Empty for an unknown name.
    static Maker find(std::string_view name) {
        const auto& makers = perRun<ClassRegistry>().makers_;
        const auto found = makers.find(name);
        return found == makers.end() ? Maker() : found->second;
    }

private:
    std::map<std::string, Maker, std::less<>> makers_;
};

}  // namespace fuselo
