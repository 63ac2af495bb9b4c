// Bakes the game's art into PNG atlas pages and their table of contents (art.json), for a
// build that draws without an SVG renderer (the browser's):
//   bake_art <asset dir> <out dir> [--cards <theme.svgz>] [--depfile <file>] [--quiet]
// Every picture of <asset dir>/art and the card theme's back and faces, at the sizes the
// layouts draw them and twice that. The same inputs give the same bytes.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "bake/ArtBaker.h"
#include "bake/ArtPlan.h"
#include "cards/CardTheme.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: bake_art <asset dir> <out dir> [--cards <theme.svgz>] [--depfile <file>] [--quiet]\n");
    return 2;
}

// Make's form, which Ninja reads too: the target, then every input, spaces escaped.
bool WriteDepfile(const std::string& path, const std::string& target, const std::vector<std::string>& inputs) {
    auto escape = [](const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == ' ' || c == '#') out += '\\';
            if (c == '$') out += '$';
            out += c;
        }
        return out;
    };
    std::ofstream out(path, std::ios::trunc);
    out << escape(target) << ":";
    for (const std::string& in : inputs) out << " \\\n  " << escape(in);
    out << "\n";
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage();
    ArtPlan::Options options;
    options.assetDir = argv[1];
    options.cardTheme = CardTheme::THEME_FILE;
    const std::string outDir = argv[2];
    std::string depfile;
    bool quiet = false;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--cards" && i + 1 < argc) options.cardTheme = argv[++i];
        else if (arg == "--depfile" && i + 1 < argc) depfile = argv[++i];
        else if (arg == "--quiet") quiet = true;
        else return Usage();
    }
    const auto start = std::chrono::steady_clock::now();
    const ArtPlan plan = ArtPlan::Make(options);
    if (plan.pictures.empty()) {
        std::fprintf(stderr, "bake_art: no pictures in %s/art\n", options.assetDir.c_str());
        return 1;
    }
    const ArtBaker::Report report = ArtBaker::Bake(plan, outDir);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!depfile.empty() && !WriteDepfile(depfile, outDir + "/art.json", plan.inputs)) {
        std::fprintf(stderr, "bake_art: cannot write %s\n", depfile.c_str());
        return 1;
    }
    if (!quiet)
        std::printf("bake_art: %d pictures, %d bitmaps on %d pages, %llu bytes of PNG, %.1f s\n", report.pictures,
                    report.bitmaps, report.pages, static_cast<unsigned long long>(report.pageBytes), seconds);
    return report.ok ? 0 : 1;
}
