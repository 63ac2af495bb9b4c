/*
 * Sorts the rectangles by height, then drops each on a shelf; shelves and pages stay in the
 * object, so a further Pack goes on filling them.
 */
#include "bake/ShelfPacker.h"

#include <algorithm>
#include <numeric>

std::vector<ShelfPacker::Place> ShelfPacker::Pack(const std::vector<Size>& items) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal sizes keep their input order, which makes the places repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].h != items[b].h) return items[a].h > items[b].h;
        return items[a].w > items[b].w;
    });
    std::vector<Place> places(items.size());
    for (size_t i : order) {
        const Size s = items[i];
        Shelf* shelf = nullptr;
        for (Shelf& candidate : shelves) {
            // The shelf's x already includes the left gap: with maxSide 100, padding 2 and x 50, a
            // width of 48 fits and 49 does not.
            if (s.h <= candidate.h && candidate.x + s.w + padding <= maxSide) {
                shelf = &candidate;
                break;
            }
        }
        if (!shelf) {
            size_t page = 0;
            while (page < pageBottoms.size() && pageBottoms[page] + s.h + padding > maxSide) ++page;
            if (page == pageBottoms.size()) {
                pageBottoms.push_back(padding);
                pages.push_back({0, 0});
            }
            // The pointer is taken after push_back, which may move the shelves.
            shelves.push_back({static_cast<int>(page), pageBottoms[page], s.h, padding});
            pageBottoms[page] += s.h + padding;
            shelf = &shelves.back();
        }
        places[i] = {shelf->page, shelf->x, shelf->y};
        shelf->x += s.w + padding;
        Size& page = pages[static_cast<size_t>(shelf->page)];
        page.w = std::max(page.w, shelf->x);
        page.h = std::max(page.h, shelf->y + s.h + padding);
    }
    return places;
}
