/*
 * Reads and writes the JSON table that tells where each picture's bitmaps lie on the atlas pages.
 * Parse checks the format, then the pages, then the pictures, since a bitmap names its page by
 * position in that list. Trouble in the frame of the index refuses it whole, while trouble inside
 * one picture drops only that picture. Serialise writes the same shape that Parse expects.
 */
#include "engine/ArtIndex.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {

// Refusing separators and the two dot names keeps a page in the folder of the index itself.
bool PlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// Accepts 0 to 65536 inclusive, so the later reads as int cannot overflow. A number written as
// 64.0 counts as a float and is refused.
bool WholeNumbers(const json& a, size_t count) {
    if (!a.is_array() || a.size() != count) return false;
    for (const json& v : a)
        if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > (1 << 16)) return false;
    return true;
}

// Throws nothing: every shape is checked before it is read.
std::optional<ArtIndex::Picture> ParsePicture(const json& j, size_t pageCount, std::string& error) {
    ArtIndex::Picture p;
    auto size = j.find("size");
    // The comparison is written as not greater than 0, so zero and negative sizes are both
    // refused.
    if (size == j.end() || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() ||
        !(*size)[1].is_number() || !((*size)[0].get<float>() > 0) || !((*size)[1].get<float>() > 0)) {
        error = "no size";
        return std::nullopt;
    }
    p.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
    auto bitmaps = j.find("bitmaps");
    if (bitmaps == j.end() || !bitmaps->is_object() || bitmaps->empty()) {
        error = "no bitmaps";
        return std::nullopt;
    }
    // One bad bitmap drops the whole picture, so a picture in the index has all the bitmaps its
    // entry lists.
    for (const auto& [key, b] : bitmaps->items()) {
        if (!b.is_object() || !b.contains("page") || !b["page"].is_number_integer() || !b.contains("rect") ||
            !WholeNumbers(b["rect"], 4)) {
            error = "bitmap " + key + " is not a page and a rectangle";
            return std::nullopt;
        }
        // Kept in the wide type for the range test below: 4294967296 cut to an int could pass as
        // page 0.
        const long long page = b["page"].get<long long>();
        const json& r = b["rect"];
        ArtIndex::Bitmap bm{static_cast<int>(page), r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
        if (page < 0 || static_cast<size_t>(page) >= pageCount) {
            error = "bitmap " + key + " is on a page that is not listed";
            return std::nullopt;
        }
        // The key must repeat the rectangle's size exactly: "96x96" needs w and h of 96, and
        // "096x96" does not match.
        if (bm.w <= 0 || bm.h <= 0 || key != ArtIndex::SizeKey(bm.w, bm.h)) {
            error = "bitmap " + key + " has a rectangle of another size";
            return std::nullopt;
        }
        p.bitmaps[key] = bm;
    }
    return p;
}

}  // namespace

std::string ArtIndex::SheetName(const std::string& sheetFile) {
    const size_t slash = sheetFile.find_last_of('/');
    return slash == std::string::npos ? sheetFile : sheetFile.substr(slash + 1);
}

std::string ArtIndex::ElementKey(const std::string& sheetFile, const std::string& elementId) {
    return SheetName(sheetFile) + "#" + elementId;
}

std::set<std::string> ArtIndex::Sheets() const {
    std::set<std::string> sheets;
    // Names without a '#' belong to single art files and are passed over. For "anglo.svgz#spade_1"
    // the part before the mark is taken, and the set merges the many elements of one sheet.
    for (const auto& [name, picture] : pictures)
        if (size_t hash = name.find('#'); hash != std::string::npos) sheets.insert(name.substr(0, hash));
    return sheets;
}

// A returned index may still come with a text in error, so success is told by the result and not
// by an empty error. The text is not cleared here; pass it in empty.
std::optional<ArtIndex> ArtIndex::Parse(const std::string& text, std::string& error) {
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    auto format = j.find("format");
    if (format == j.end() || !format->is_number_integer() || format->get<int>() != FORMAT) {
        error = "not format " + std::to_string(FORMAT);
        return std::nullopt;
    }
    ArtIndex index;
    auto pages = j.find("pages");
    if (pages == j.end() || !pages->is_array()) {
        error = "no page list";
        return std::nullopt;
    }
    for (const json& page : *pages) {
        // One bad name refuses the index, because skipping it would shift the numbers of the pages
        // after it.
        if (!page.is_string() || !PlainFileName(page.get<std::string>())) {
            error = "a page is not a plain file name";
            return std::nullopt;
        }
        index.pages.push_back(page.get<std::string>());
    }
    auto pictures = j.find("pictures");
    if (pictures == j.end() || !pictures->is_object()) {
        error = "no picture table";
        return std::nullopt;
    }
    // A damaged entry costs its own picture, not the others.
    int leftOut = 0;
    for (const auto& [name, entry] : pictures->items()) {
        std::string why;
        std::optional<Picture> p = entry.is_object() ? ParsePicture(entry, index.pages.size(), why) : std::nullopt;
        if (p) {
            index.pictures[name] = std::move(*p);
        } else if (leftOut++ == 0) {
            // Only the first damaged picture is named; with three of them the text ends in "(and 2
            // more)".
            error = "picture '" + name + "': " + (why.empty() ? "not an object" : why);
        }
    }
    if (leftOut > 1) error += " (and " + std::to_string(leftOut - 1) + " more)";
    return index;
}

std::string ArtIndex::Serialise() const {
    json j;
    j["format"] = FORMAT;
    j["pages"] = pages;
    // Starts as an object rather than null, so an index without pictures is written as {} and
    // passes Parse's object test.
    json all = json::object();
    for (const auto& [name, p] : pictures) {
        json bitmaps = json::object();
        // The order x, y, w, h must match the one ParsePicture reads.
        for (const auto& [key, b] : p.bitmaps) bitmaps[key] = {{"page", b.page}, {"rect", {b.x, b.y, b.w, b.h}}};
        all[name] = {{"size", {p.size.w, p.size.h}}, {"bitmaps", std::move(bitmaps)}};
    }
    j["pictures"] = std::move(all);
    return j.dump(1) + "\n";
}

}  // namespace engine
