#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Quen::CoreFramework::UtilsModule::Extensions {

class ArrayExtension {
public:
    // Element [x][column] of every row x. `column` must lie inside the rows.
    template <class T>
    static std::vector<T> GetColumn(const std::vector<std::vector<T>>& matrix, int column) {
        std::vector<T> result;
        result.reserve(matrix.size());
        for (const auto& row : matrix) result.push_back(row.at(static_cast<std::size_t>(column)));
        return result;
    }
    // Row `row` of a rectangular matrix.
    template <class T>
    static std::vector<T> GetRow(const std::vector<std::vector<T>>& matrix, int row) {
        return matrix.at(static_cast<std::size_t>(row));
    }

    // Shuffles in place (Fisher-Yates from the back, draws from the engine's random generator)
    // and returns the same collection: a vector, an array or a span.
    template <class Collection>
    static Collection& Shuffle(Collection& items) {
        using std::swap;
        for (int n = static_cast<int>(std::size(items)); n > 1; --n) {
            const int k = Engine::Random::Range(0, n);
            swap(items[static_cast<std::size_t>(n - 1)], items[static_cast<std::size_t>(k)]);
        }
        return items;
    }
};

}  // namespace Quen::CoreFramework::UtilsModule::Extensions
