/*
 * Draws a bar on standard error, rewriting its line only when the per-mille value changes, and
 * erases it when finished or destroyed.
 */
#include "sim/ProgressBar.h"

#include <cstdio>
#include <string>

ProgressBar::ProgressBar(bool enabled) : enabled(enabled) {}

ProgressBar::~ProgressBar() { Finish(); }

void ProgressBar::Finish() {
    if (enabled && lastShown >= 0) std::fputs("\r\033[K", stderr);
    lastShown = -1;
    // Makes the destructor's repeat call, and any later Show, write nothing.
    enabled = false;
}

void ProgressBar::Show(int64_t done, int64_t total) {
    if (!enabled || total <= 0) return;
    const int perMille = static_cast<int>(done * 1000 / total);
    if (perMille == lastShown) return;
    lastShown = perMille;
    constexpr int WIDTH = 40;
    // At 65 per mille this is 2 marks of 40, beside 6.5%; done must stay within 0 to total.
    const int filled = perMille * WIDTH / 1000;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(WIDTH - filled), '.');
    std::fprintf(stderr, "\r[%s] %5.1f%%", bar.c_str(), perMille / 10.0);
    std::fflush(stderr);
}
