#pragma once
// A stable merge sort of positions that needs nothing of the comparison: whatever `less` answers, even when it is
// no consistent order, it reads only inside the range, finishes, and keeps every element exactly once.

#include <cstddef>
#include <utility>
#include <vector>

// Runs of this many elements are put in order in place first: a few merge passes fewer.
inline constexpr std::size_t kMergeSortRun = 8;

// Sorts `order` by `less(a, b)` on its elements; elements that are not less keep their order.
template <class T, class Less>
void MergeSort(std::vector<T>& order, Less less)
{
    const std::size_t size = order.size();
    T* const elements = order.data();
    // Insertion within each run: every step moves one element one place, never past the run's start.
    for (std::size_t start = 0; start < size; start += kMergeSortRun) {
        const std::size_t end = start + kMergeSortRun < size ? start + kMergeSortRun : size;
        for (std::size_t i = start + 1; i < end; ++i) {
            T value = std::move(elements[i]);
            std::size_t j = i;
            for (; j > start && less(value, elements[j - 1]); --j) elements[j] = std::move(elements[j - 1]);
            elements[j] = std::move(value);
        }
    }
    std::vector<T> buffer(size);
    T* from = elements;
    T* to = buffer.data();
    for (std::size_t width = kMergeSortRun; width < size; width *= 2) {
        for (std::size_t left = 0; left < size; left += 2 * width) {
            const std::size_t middle = left + width < size ? left + width : size;
            const std::size_t right = middle + width < size ? middle + width : size;
            std::size_t a = left;
            std::size_t b = middle;
            std::size_t out = left;
            while (a < middle && b < right) to[out++] = less(from[b], from[a]) ? from[b++] : from[a++];
            while (a < middle) to[out++] = from[a++];
            while (b < right) to[out++] = from[b++];
        }
        std::swap(from, to);
    }
    if (from != elements)
        order.swap(buffer);
}
