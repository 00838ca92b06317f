// Saving runs on every choice of poem and every Save on the settings page;
// loading once per start. Run through `make bench`, which keeps the program's
// start-up registration away from the real user's autostart folder.
#include "core/settings/ConfigManager.h"

#include <benchmark/benchmark.h>

namespace
{
void BM_SaveSettings(benchmark::State& state)
{
    ConfigManager owner; // its defaults register start-up, as at every start
    ConfigManager* config = &owner;
    for (auto _ : state)
        benchmark::DoNotOptimize(config->Save());
}
BENCHMARK(BM_SaveSettings);

void BM_LoadSettings(benchmark::State& state)
{
    ConfigManager owner;
    ConfigManager* config = &owner;
    config->Save();
    for (auto _ : state)
        benchmark::DoNotOptimize(config->Load());
}
BENCHMARK(BM_LoadSettings);
} // namespace
