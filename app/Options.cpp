/*
 * Turns the argument list into an Options value, reading left to right and stopping at the first
 * thing that is wrong. Failure is reported only through error, and the Options returned with it
 * holds whatever was read up to then, so a caller has to look at error before using the result.
 * Parse never clears error, so it should be empty on entry. A repeated option overwrites the
 * earlier value, except that screenshots add up.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace {
bool ToDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        // stod throws on text without a number or out of range, hence the catch. It also stops
        // quietly at trailing text and accepts "inf" and "nan", so "5s", "inf" and "-1" are turned
        // down by the next line.
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out) && out >= 0;
    } catch (...) {
        return false;
    }
}

std::string FormatSeconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

bool ToSeed(const std::string& s, uint64_t& out) {
    // from_chars takes no leading space or sign for an unsigned type, so "+7" and "-1" fail, and a
    // number too large for 64 bits sets ec.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
}  // namespace

const char* Options::Usage() {
    return "Usage: dade [options]\n"
           "  --headless           run without a window (virtual clock, as fast as it goes)\n"
           "  --seconds S          stop after S seconds of game time\n"
           "  --seed N             seed the random generator (a replayable run)\n"
           "  --data-dir DIR       keep the save file in DIR (also DADE_DATA_DIR)\n"
           "  --lang vi|en         texts in this language instead of the chosen or the device's\n"
           "  --scene NAME         go to this scene after start-up instead of the lobby\n"
           "  --autoplay           the local player plays by itself\n"
           "  --videos on|off      whether the simulated video services have a video (default on)\n"
           "  --screenshot T:FILE  write a PNG of the screen at game time T (repeatable)\n"
           "  --report             print a line when the profile is loaded or saved and when a\n"
           "                       scene has settled (for scripts that watch the game)\n"
           "  --help               this text\n"
           "  --version            the version\n";
}

Options Options::Parse(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. The value is taken as it stands: "--scene --report" sets the scene to
        // "--report".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--report") o.report = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return o;
            if (!ToDouble(v, s)) {
                error = "bad value for --seconds: '" + v + "'";
                return o;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            uint64_t s = 0;
            if (!value(v)) return o;
            if (!ToSeed(v, s)) {
                error = "bad value for --seed: '" + v + "'";
                return o;
            }
            o.seed = s;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return o;
            if (o.dataDir.empty()) {
                error = "bad value for --data-dir: empty";
                return o;
            }
        } else if (a == "--lang") {
            if (!value(o.lang)) return o;
            if (o.lang != "vi" && o.lang != "en") {
                error = "bad value for --lang: '" + o.lang + "' (vi or en)";
                return o;
            }
        } else if (a == "--videos") {
            if (!value(v)) return o;
            if (v != "on" && v != "off") {
                error = "bad value for --videos: '" + v + "' (on or off)";
                return o;
            }
            o.videos = v == "on";
        } else if (a == "--scene") {
            if (!value(o.scene)) return o;
        } else if (a == "--screenshot") {
            if (!value(v)) return o;
            size_t colon = v.find(':');
            double t = 0;
            // Only the first colon splits, so "2.5:a:b.png" means time 2.5 and file "a:b.png". An
            // empty time or file name is refused.
            if (colon == std::string::npos || colon + 1 >= v.size() || !ToDouble(v.substr(0, colon), t)) {
                error = "bad value for --screenshot: '" + v + "' (T:FILE)";
                return o;
            }
            o.screenshots.push_back({t, v.substr(colon + 1)});
        } else {
            error = "unknown option: " + a;
            return o;
        }
    }
    // A picture promised for a moment the run never reaches would silently never be taken.
    for (const Shot& shot : o.screenshots) {
        // This waits until all arguments are read because --seconds may come after --screenshot.
        // With --seconds 5 a picture at 5 passes and one at 6 is an error; without --seconds there
        // is no end to compare with.
        if (o.seconds && shot.time > *o.seconds + 1e-9) {
            error = "bad value for --screenshot: " + shot.file + " at " + FormatSeconds(shot.time) +
                    " s is after the end of the run (--seconds " + FormatSeconds(*o.seconds) + ")";
            return o;
        }
    }
    return o;
}
