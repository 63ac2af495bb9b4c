#pragma once
#include <vector>

// Places rectangles on atlas pages of at most `maxSide` pixels a side, on shelves: the tallest
// first, each on the first shelf it fits (a shelf is as high as its first rectangle), else on a
// new shelf, else on a new page. A gap of `padding` pixels surrounds every rectangle, so a
// picture scaled from its page never takes in a neighbour's edge.
class ShelfPacker {
public:
    struct Size {
        int w = 0, h = 0;
    };
    struct Place {
        int page = 0, x = 0, y = 0;
    };

    ShelfPacker(int maxSide, int padding) : maxSide(maxSide), padding(padding) {}

    // One place per rectangle, in the order given; none fits when a rectangle (with its gaps)
    // exceeds a page: the caller keeps them smaller. The same rectangles always give the
    // same places.
    std::vector<Place> Pack(const std::vector<Size>& items);
    // Each page as large as what it holds needs, gaps included.
    const std::vector<Size>& Pages() const { return pages; }

private:
    struct Shelf {
        int page = 0, y = 0, h = 0, x = 0;  // x: where the next rectangle goes
    };
    int maxSide, padding;
    std::vector<Shelf> shelves;
    std::vector<int> pageBottoms;  // where the next shelf of each page starts
    std::vector<Size> pages;
};
