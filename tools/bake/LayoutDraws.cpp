/*
 * Finds the sizes at which the layouts draw each sprite, without building any scene. Each layout
 * file is walked from its root once per canvas width, and sizes and scales are passed down from
 * parent to child. Where a node names a template, the template's contents are walked inside that
 * node's rectangle. Each distinct draw is collected under its sprite's name, and one walker serves
 * all files so that templates are parsed once.
 */
#include "bake/LayoutDraws.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

using engine::Size;
using nlohmann::json;

constexpr float CANVAS_HEIGHT = 720;
// Templates inside templates end here; the engine stops deeper still, but no layout of ours
// comes near it.
constexpr int MAX_DEPTH = 32;

struct Vec {
    float x = 0, y = 0;
};

// Anything but an array starting with two numbers gives the fallback; further elements are
// ignored.
Vec ReadVec(const json& j, const char* key, Vec fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// How much of the parent's size the rectangle takes: anchorMax - anchorMin, per axis.
Vec Stretch(const json& j) {
    // Four numbers are min x, min y, max x, max y: [0.25, 0, 0.75, 1] spans half the width and the
    // full height. A missing or other anchor spans nothing, which leaves the size fixed.
    auto it = j.find("anchor");
    if (it == j.end()) return {0, 0};
    if (it->is_array() && it->size() == 4 &&
        std::all_of(it->begin(), it->end(), [](const json& v) { return v.is_number(); }))
        return {(*it)[2].get<float>() - (*it)[0].get<float>(), (*it)[3].get<float>() - (*it)[1].get<float>()};
    if (!it->is_string()) return {0, 0};
    const std::string a = it->get<std::string>();
    if (a == "stretch") return {1, 1};
    if (a == "topstretch" || a == "bottomstretch") return {1, 0};
    if (a == "leftstretch" || a == "rightstretch") return {0, 1};
    return {0, 0};
}

bool Same(const LayoutDraws::Draw& a, const LayoutDraws::Draw& b) {
    return a.size.w == b.size.w && a.size.h == b.size.h && a.preserveAspect == b.preserveAspect && a.sliced == b.sliced;
}

class Walker {
public:
    Walker(std::string dir, std::map<std::string, std::vector<LayoutDraws::Draw>>& out)
        : dir(std::move(dir)), out(out) {}

    // Returns null for a layout that cannot be used. The failure is cached as well, so its message
    // appears once however many nodes name it.
    const json* Load(const std::string& name) {
        auto it = cache.find(name);
        if (it != cache.end()) return it->second.is_object() ? &it->second : nullptr;
        json j;
        std::ifstream in(dir + "/" + name + ".json");
        // With exceptions off, bad JSON comes back as a discarded value, which the object check
        // below turns away.
        if (in && name.find("..") == std::string::npos) j = json::parse(in, nullptr, false);
        if (!j.is_object()) std::cerr << "bake_art: layout '" << name << "' cannot be read; left out\n";
        json& stored = cache[name] = j.is_object() ? std::move(j) : json();
        return stored.is_object() ? &stored : nullptr;
    }

    // The parent size is in unscaled layout units, while scale is the product of all scales above.
    // They are multiplied together only when a picture is recorded.
    void Node(const json& j, Size parent, Vec scale, int depth) {
        // The depth limit also ends a template that places itself among its own children.
        if (depth > MAX_DEPTH || !j.is_object()) return;
        const json* templ = nullptr;
        json rect = j;
        if (auto t = j.find("prefab"); t != j.end() && t->is_string()) {
            // The engine builds nothing for a template it cannot read.
            templ = Load(t->get<std::string>());
            if (!templ) return;
            // The template's own rectangle gives way to the node's, key by key.
            rect = *templ;
            for (const char* key : {"anchor", "pivot", "pos", "size", "scale"})
                if (j.contains(key)) rect[key] = j[key];
        }
        Vec k = Stretch(rect);
        Vec delta = ReadVec(rect, "size", {100, 100});
        const bool fixed = k.x == 0 && k.y == 0;
        // On a stretched axis, size is added to the parent's share: topstretch with [0, 90] under
        // a 1280-wide parent gives 1280 x 90.
        Size own{fixed ? delta.x : parent.w * k.x + delta.x, fixed ? delta.y : parent.h * k.y + delta.y};
        Vec s = ReadVec(rect, "scale", {1, 1});
        // A negative scale mirrors a picture without changing how large it is drawn, so only its
        // magnitude counts.
        Vec world{scale.x * std::fabs(s.x), scale.y * std::fabs(s.y)};
        // The template's image and children come first, then the node's own, both in the same
        // rectangle and scale.
        if (templ) Contents(*templ, own, world, depth);
        Contents(j, own, world, depth);
    }

private:
    void Contents(const json& body, Size own, Vec world, int depth) {
        if (auto img = body.find("image"); img != body.end() && img->is_object()) Picture(*img, own, world);
        if (auto c = body.find("children"); c != body.end() && c->is_array())
            for (const json& child : *c) Node(child, own, world, depth + 1);
    }

    void Picture(const json& image, Size own, Vec world) {
        auto sprite = image.find("sprite");
        if (sprite == image.end() || !sprite->is_string() || sprite->get<std::string>().empty()) return;
        LayoutDraws::Draw d;
        d.size = {own.w * world.x, own.h * world.y};
        // Written as a negation so that NaN is skipped along with zero and negative sizes.
        if (!(d.size.w > 0 && d.size.h > 0)) return;
        auto flag = [&](const char* key) {
            auto it = image.find(key);
            return it != image.end() && it->is_boolean() && it->get<bool>();
        };
        d.preserveAspect = flag("preserveAspect");
        auto slice = image.find("slice");
        d.sliced = slice != image.end() && slice->is_number() && slice->get<float>() > 0;
        auto& list = out[sprite->get<std::string>()];
        // A picture of fixed size comes out the same on every canvas width and is recorded once.
        if (std::none_of(list.begin(), list.end(), [&](const LayoutDraws::Draw& e) { return Same(e, d); }))
            list.push_back(d);
    }

    std::string dir;
    std::map<std::string, std::vector<LayoutDraws::Draw>>& out;
    // A map keeps its elements in place as it grows, so a template pointer held by Node stays
    // valid while nested templates are loaded.
    std::map<std::string, json> cache;
};

}  // namespace

LayoutDraws LayoutDraws::Read(const std::string& layoutDir, const std::vector<float>& canvasWidths) {
    LayoutDraws result;
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(layoutDir, ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    if (ec) std::cerr << "bake_art: no layouts in " << layoutDir << ": " << ec.message() << "\n";
    // Directory order differs between machines; the baked files must not.
    std::sort(names.begin(), names.end());
    Walker walker(layoutDir, result.draws);
    for (const std::string& name : names) {
        // Listed before loading, so an unreadable layout is still reported among the files.
        result.files.push_back(layoutDir + "/" + name + ".json");
        const json* root = walker.Load(name);
        if (!root) continue;
        // Templates lying in the folder are walked as roots too, so they also contribute draws at
        // their own size.
        for (float w : canvasWidths) walker.Node(*root, {w, CANVAS_HEIGHT}, {1, 1}, 0);
    }
    return result;
}
