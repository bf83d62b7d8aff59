// velmora_assetgen OUTDIR: writes every generated asset under OUTDIR.
#include "assetgen/assetGen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

// Exits 2 on a wrong argument count, 1 when SDL or TTF fails to start or ctx.failures ends above
// zero, else 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: velmora_assetgen OUTDIR\n");
        return 2;
    }
    // Flags of 0 start no SDL subsystem, so no display or audio device is needed.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "assetgen: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    assetgen::GenContext ctx;
    ctx.out = argv[1];
    // Plain text append: "art" gives "art.cache" beside the output, while "art/" gives
    // "art/.cache" inside it.
    ctx.cache = ctx.out.string() + ".cache";
    std::filesystem::create_directories(ctx.out);
    std::filesystem::create_directories(ctx.cache);

    auto generators = assetgen::Generators();
    // With distinct names, the run order does not depend on the order Generators() returns.
    std::sort(generators.begin(), generators.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    for (const auto& g : generators) g.fn(ctx);

    std::printf("assetgen: %d written, %d unchanged, %d failed\n", ctx.filesWritten, ctx.filesUnchanged,
                ctx.failures);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return ctx.failures == 0 ? 0 : 1;
}
