// Packing and unpacking a full men's-world franchise save, as a league host
// packs its base for each joining GM and the GM unpacks it. The counters give
// the text's size and the packed size.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/franchise/franchiseWorldFixture.h"
#include "engine/textPack.h"
#include "franchise/save/franchiseFile.h"

namespace {

const std::string& MensWorldText() {
    static const std::string text = SerializeFranchise(fixture::MakeWorld());
    return text;
}

void BM_PackMensWorld(benchmark::State& state) {
    const std::string& text = MensWorldText();
    std::vector<uint8_t> packed;
    for (auto _ : state) {
        packed = norvik::PackText(text);
        benchmark::DoNotOptimize(packed.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["packed"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_PackMensWorld)->Unit(benchmark::kMillisecond);

void BM_UnpackMensWorld(benchmark::State& state) {
    const std::string& text = MensWorldText();
    const std::vector<uint8_t> packed = norvik::PackText(text);
    std::string out;
    for (auto _ : state) {
        if (norvik::UnpackText(packed.data(), packed.size(), text.size(), out) != norvik::TextPackError::None)
            state.SkipWithError("the packed text did not unpack");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["packed"] = static_cast<double>(packed.size());
}
BENCHMARK(BM_UnpackMensWorld)->Unit(benchmark::kMillisecond);

}  // namespace
