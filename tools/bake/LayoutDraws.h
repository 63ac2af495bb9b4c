#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/MediaTypes.h"

// Where the layouts draw each picture, read from assets/layouts/*.json the way the engine
// builds them: a rectangle's size from its anchors within its parent, times the scales above
// it within the file, templates placed with the rectangle of the node that names them. A
// layout's root is placed on each canvas width asked for (the height is always 720).
class LayoutDraws {
public:
    struct Draw {
        engine::Size size;  // in layout units, scales included
        bool preserveAspect = false;
        bool sliced = false;  // nine-sliced: drawn from the picture at its own size
    };

    // Files that cannot be read are told on standard error and left out.
    static LayoutDraws Read(const std::string& layoutDir, const std::vector<float>& canvasWidths);

    // By picture name, in the order found; the same draw is kept once.
    const std::map<std::string, std::vector<Draw>>& BySprite() const { return draws; }
    // Every file read, for the build's list of inputs.
    const std::vector<std::string>& Files() const { return files; }

private:
    std::map<std::string, std::vector<Draw>> draws;
    std::vector<std::string> files;
};
