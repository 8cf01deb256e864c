#pragma once

#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "utils/extensions/ExtensionMethods.h"

namespace Utils::Extensions {

class ListExtensions {
public:
    // The same shuffle as ExtensionMethods::Shuffle, in place.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        ExtensionMethods::Shuffle(std::span<T>(list));
    }

    // Joins the texts for which `checker` holds (all of them without a checker). The separator
    // goes before a text only when the result so far is not empty: {"", "a", "b"} gives "a,b",
    // {"a", "", "b"} gives "a,,b".
    template <class Range>
    static std::string GetSingleStringFromList(const Range& enumerable, std::string_view separator,
                                               const std::function<bool(const std::string&)>& checker = {}) {
        std::string result;
        for (const auto& item : enumerable) {
            const std::string& text = item;
            if (checker && !checker(text)) continue;
            if (!result.empty()) result += separator;
            result += text;
        }
        return result;
    }

    // Position of the first item for which `predicate` holds, or -1; stops at the first match.
    template <class Range, class Predicate>
    static int FindIndex(const Range& items, Predicate predicate) {
        int index = 0;
        for (const auto& item : items) {
            if (predicate(item)) return index;
            ++index;
        }
        return -1;
    }
};

}  // namespace Utils::Extensions
