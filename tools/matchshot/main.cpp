// velmora_matchshot ASSET_DIR OUT.bmp [WIDTH HEIGHT [FRAMES [VIEW_Y]]]: builds the
// match screen for "carolina" against "florida" on a real window, runs it for
// a number of frames at a fixed step and writes the last frame as a BMP.
// Used to look at the match picture under a virtual display.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assetStore.h"
#include "engine/basePaths.h"
#include "engine/clock.h"
#include "engine/gameStateMachine.h"
#include "engine/paths.h"
#include "engine/strictNumber.h"
#include "league/teamRepository.h"
#include "match/exhibitionConfig.h"
#include "rink/screen/rinkState.h"

// Runs one computer match frame by frame on a hand-driven clock and saves the last picture to a
// BMP. The arguments are checked before SDL starts, and the asset and writable bases are set
// before the clubs and the pack load. The screen draws into a texture of the requested size, and
// the pixels are read back from the render target after the loop. Teardown runs the other way
// round: the machine is cleaned while the renderer, store and clock still exist. The exit code is
// 2 for bad arguments, 1 for a failed start or write, and 0 once the file is written.
int main(int argc, char** argv) {
    if (argc < 3 || argc == 4 || argc > 7) {
        std::fprintf(stderr, "usage: velmora_matchshot ASSET_DIR OUT.bmp [WIDTH HEIGHT [FRAMES [VIEW_Y]]]\n");
        return 2;
    }
    // The parser writes straight into these, so an argument that is left out keeps its default.
    std::int64_t w = 1920, h = 1080, frames = 90;
    if (argc >= 5 && (!norvik::ParseStrictInt64(argv[3], w) || !norvik::ParseStrictInt64(argv[4], h) || w < 64 ||
                      h < 64 || w > 8192 || h > 8192)) {
        std::fprintf(stderr, "velmora_matchshot: the size must be two whole numbers from 64 to 8192\n");
        return 2;
    }
    // -1 lies outside the accepted range and means no VIEW_Y was given, which leaves the camera to
    // the screen itself.
    std::int64_t viewY = -1;
    if (argc == 7 && (!norvik::ParseStrictInt64(argv[6], viewY) || viewY < 0 || viewY > 718)) {
        std::fprintf(stderr, "velmora_matchshot: VIEW_Y must be a rink y from 0 to 718\n");
        return 2;
    }
    if (argc >= 6 && (!norvik::ParseStrictInt64(argv[5], frames) || frames < 1 || frames > 100000)) {
        std::fprintf(stderr, "velmora_matchshot: FRAMES must be a whole number from 1 to 100000\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "velmora_matchshot: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    AssetBaseRef() = argv[1];
    const std::filesystem::path writable = std::filesystem::temp_directory_path() / "velmora-matchshot";
    std::filesystem::create_directories(writable);
    WritableBaseRef() = writable.string();
    LoadTeams();  // registers every club's jersey colours

    SDL_Window* window = SDL_CreateWindow("velmora match", 0, 0, static_cast<int>(w), static_cast<int>(h), SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window != nullptr && renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // This one test covers both failures, since the renderer stays null when the window could not
    // be made.
    if (renderer == nullptr) {
        std::fprintf(stderr, "velmora_matchshot: no renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::fprintf(stderr, "velmora_matchshot: renderer %s\n", info.name);
    norvik::ManualClock clock;
    clock.nowMicros = 1'000'000;
    // Installed before the screen is built, so code that asks for the active clock from here on
    // gets this one, which moves only when the loop below moves it.
    norvik::SetActiveClock(&clock);
    norvik::AssetStore store;
    store.LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));
    norvik::GameStateMachine machine;
    bool running = true;
    ExhibitionConfig config;
    config.homeId = "carolina";
    config.awayId = "florida";
    config.homeAbbr = "CAR";
    config.awayAbbr = "FLA";
    config.homeJersey = "Home";
    config.awayJersey = "Away";
    // With the computer on both sides the match needs no input, and the loop polls no events.
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    // The context points at locals of main, so the screen must be gone before they are.
    const ScreenContext context{renderer, static_cast<int>(w), static_cast<int>(h), false, &store, &running, &machine};
    auto* screen = new RinkState(context, config, RinkType::NorthAmerican);
    machine.changeState(screen);
    screen->onEnter();
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            static_cast<int>(w), static_cast<int>(h));
    for (std::int64_t i = 0; i < frames; ++i) {
        // One step is about a sixtieth of a second, so the default 90 frames cover 90 * 16667 =
        // 1500030 microseconds, or 1.5 seconds of clock time.
        clock.nowMicros += 16'667;
        screen->update();
        // Placed between update and render, so this position replaces whatever the update chose
        // for the camera.
        if (viewY >= 0) {
            // Centre the view on that rink y, as the camera does when it follows the puck.
            const float top = static_cast<float>(viewY) * screen->Model().renderScale[1] - static_cast<float>(h) / 2.0f;
            // The inner max keeps the upper bound from going negative when the rink is shorter
            // than the window; std::clamp requires the low bound not to exceed the high one.
            screen->Model().cameraY =
                std::clamp(top, 0.0f, std::max(0.0f, screen->Model().rinkPixelHeight - static_cast<float>(h)));
        }
        SDL_SetRenderTarget(renderer, target);
        screen->render();
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_ARGB8888);
    int rc = 1;
    // The order matters: the surface is tested before its pixels are used, and the file is written
    // only after the read succeeded. The requested pixel format matches the surface's own.
    if (shot != nullptr && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        SDL_SaveBMP(shot, argv[2]) == 0) {
        rc = 0;
        std::printf("velmora_matchshot: wrote %s\n", argv[2]);
    } else {
        std::fprintf(stderr, "velmora_matchshot: could not write the frame: %s\n", SDL_GetError());
    }
    if (shot != nullptr) SDL_FreeSurface(shot);
    // The texture is unbound before it is destroyed.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(target);
    machine.clean();
    machine.sweepDefunct();
    // The manual clock is a local, so it is withdrawn before main returns and its storage ends.
    norvik::SetActiveClock(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return rc;
}
