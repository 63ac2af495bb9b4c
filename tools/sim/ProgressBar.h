#pragma once
// A one-line bar on standard error for long runs, redrawn in place; silent when standard error
// is not a terminal, so piped and scripted runs stay clean.
#include <cstdint>

class ProgressBar {
public:
    explicit ProgressBar(bool enabled);
    ~ProgressBar();
    void Show(int64_t done, int64_t total);
    // Wipes the bar, so the report starts on a clean line.
    void Finish();

private:
    bool enabled = false;
    int lastShown = -1;  // per mille, so the line is redrawn at most a thousand times
};
