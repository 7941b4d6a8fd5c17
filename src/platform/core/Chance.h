#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace fuselo {

/// Uniform in [0, 1), from the run's one seeded source.
double randomReal();

/// The whole part of `randomReal() * count`.
int randomIndex(std::size_t count);

/// One element of a list that is not empty.
template <class T>
const T& pickAtRandom(const std::vector<T>& list) {
    return list[randomIndex(list.size())];
}

/// The same, and takes it out of the list.
template <class T>
T takeAtRandom(std::vector<T>& list) {
    const auto place = list.begin() + randomIndex(list.size());
    T taken = std::move(*place);
    list.erase(place);
    return taken;
}

/// Up to `count` elements of the list, none twice, in the order in which they were drawn.
template <class T>
std::vector<T> sampleAtRandom(std::vector<T> list, int count) {
    std::vector<T> drawn;
    for (; count > 0 && !list.empty(); --count) {
        drawn.push_back(takeAtRandom(list));
    }
    return drawn;
}

}  // namespace fuselo
