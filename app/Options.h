#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of `dade`.
struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string lang;
    std::string scene;
    bool autoplay = false;
    bool videos = true;   // the simulated native side has rewarded videos to show
    bool report = false;  // the loaded, scene and saved lines on standard output
    struct Shot {
        double time;
        std::string file;
    };
    std::vector<Shot> screenshots;
    bool help = false;
    bool version = false;

    // Parses argv; on a bad option or value, `error` names it.
    static Options Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
