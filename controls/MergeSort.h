#pragma once
// A stable merge sort of positions that needs nothing of the comparison: whatever `less` answers, even when it is
// no consistent order, it reads only inside the range, finishes, and keeps every element exactly once.

#include <cstddef>
#include <vector>

// Sorts `order` by `less(a, b)` on its elements; elements that are not less keep their order.
template <class T, class Less>
void MergeSort(std::vector<T>& order, Less less)
{
    std::vector<T> buffer(order.size());
    std::vector<T>* from = &order;
    std::vector<T>* to = &buffer;
    const std::size_t size = order.size();
    for (std::size_t width = 1; width < size; width *= 2) {
        for (std::size_t left = 0; left < size; left += 2 * width) {
            const std::size_t middle = left + width < size ? left + width : size;
            const std::size_t right = middle + width < size ? middle + width : size;
            std::size_t a = left;
            std::size_t b = middle;
            std::size_t out = left;
            while (a < middle && b < right) (*to)[out++] = less((*from)[b], (*from)[a]) ? (*from)[b++] : (*from)[a++];
            while (a < middle) (*to)[out++] = (*from)[a++];
            while (b < right) (*to)[out++] = (*from)[b++];
        }
        std::swap(from, to);
    }
    if (from != &order)
        order.swap(*from);
}
