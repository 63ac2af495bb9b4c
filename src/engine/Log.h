#pragma once
#include <string>

namespace engine {

// One diagnostic line to standard error, prefixed so the game's lines stand out.
void Log(const std::string& line);
// Logs the line only the first time this exact line is seen in the run.
void LogOnce(const std::string& line);

}  // namespace engine
