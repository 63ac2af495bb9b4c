/*
 * Keeps the pointer to the running engine and turns its step count into seconds: 120 steps give
 * 2.0.
 */
#include "engine/EngineServices.h"

namespace engine {

namespace {
EngineServices* running = nullptr;
}  // namespace

EngineServices* EngineServices::Running() { return running; }
void EngineServices::SetRunning(EngineServices* engine) { running = engine; }
double EngineServices::Time() { return running ? running->steps * STEP : 0.0; }

}  // namespace engine
