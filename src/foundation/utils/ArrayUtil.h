#pragma once

#include <algorithm>
#include <vector>

namespace fuselo {

/// Union and intersection of lists, which stay unchanged. Elements compare as `Tool::safeAdd`
/// compares them, and the answers keep the order in which elements first appear.
struct ArrayUtil {
    /// Every element of both lists once, in the order of first appearance.
    template <class T>
    static std::vector<T> getUnion(const std::vector<T>& a, const std::vector<T>& b) {
        std::vector<T> result;
        for (const auto* list : {&a, &b}) {
            for (const T& element : *list) {
                if (!holds(result, element)) {
                    result.push_back(element);
                }
            }
        }
        return result;
    }

    /// The elements of `a`, in its order and with its repeats, that `b` holds.
    template <class T>
    static std::vector<T> getIntersection(std::vector<T> a, const std::vector<T>& b) {
        std::erase_if(a, [&](const T& element) { return !holds(b, element); });
        return a;
    }

private:
    template <class T>
    static bool holds(const std::vector<T>& list, const T& element) {
        return std::find(list.begin(), list.end(), element) != list.end();
    }
};

}  // namespace fuselo
