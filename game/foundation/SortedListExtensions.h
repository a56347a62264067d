#pragma once
// Binary search and key ranges over a sorted list (any container of key/value pairs sorted by key).
#include <functional>
#include <iterator>
#include <vector>

namespace Vorbek::DefaultExtensions {

class SortedListExtensions {
public:
    // The key's index, or the bitwise complement of its insertion point.
    template <typename List, typename Key, typename Compare = std::less<>>
    static int BinarySearch(const List& list, const Key& key, Compare compare = {}) {
        int low = 0;
        int high = static_cast<int>(std::size(list)) - 1;
        while (low <= high) {
            int mid = low + (high - low) / 2;
            const auto& midKey = std::next(std::begin(list), mid)->first;
            if (compare(midKey, key)) {
                low = mid + 1;
            } else if (compare(key, midKey)) {
                high = mid - 1;
            } else {
                return mid;
            }
        }
        return ~low;
    }

    // The keys from the first one not below low, stopping before high's index when high is a key, else before
    // the index of the last key below high (which is then not yielded either).
    template <typename List, typename Key, typename Compare = std::less<>>
    static std::vector<Key> GetKeyRangeBetween(const List& list, const Key& low, const Key& high, Compare compare = {}) {
        int lowIndex = BinarySearch(list, low, compare);
        if (lowIndex < 0) lowIndex = ~lowIndex;
        int highIndex = BinarySearch(list, high, compare);
        if (highIndex < 0) highIndex = ~highIndex - 1;
        std::vector<Key> keys;
        for (int i = lowIndex; i < highIndex; ++i) keys.push_back(std::next(std::begin(list), i)->first);
        return keys;
    }
};

}  // namespace Vorbek::DefaultExtensions
