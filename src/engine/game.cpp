#include "engine/game.h"

#include "engine/announcer.h"
#include "engine/assetLoaders.h"
#include "engine/assetStore.h"
#include "engine/audio.h"
#include "engine/basePaths.h"
#include "engine/clock.h"
#include "engine/controlsConfig.h"
#include "engine/framePacer.h"
#include "engine/gameSettings.h"
#include "engine/heapRelease.h"
#include "engine/inputReader.h"
#include "engine/logger.h"
#include "engine/paths.h"
#include "engine/redrawGate.h"
#include "engine/soundSettings.h"
#include "engine/wholeFile.h"
#include "engine/windowLayout.h"

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace norvik {

namespace {

constexpr const char* kAffiliationsPath = "./assets/affiliations.csv";
constexpr const char* kControllerDbPath = "./assets/gamecontrollerdb.txt";

}  // namespace

Game::Game() : logger(std::make_unique<Logger>()), store(std::make_unique<AssetStore>()) {
    logger->Log("Velmora starting up");
}

Game::~Game() {
    logger->Log("Velmora shutting down");
    machine.clean();
    store.reset();
}

int Game::Run(int argc, char** argv, FirstScreen first) {
    const CommandLine cl = ParseCommandLine(argc, argv, std::cerr);
    if (cl.versionRequested) {
        std::fputs(VersionLine().c_str(), stdout);
        std::fflush(stdout);
        return 0;
    }
    debug = cl.debug;
    Logger::SetDebugLines(debug);
    lanLaunch = cl.lan.active;
    lan = cl.lan;
    firstScreen_ = std::move(first);
    if (InstallFixedClockFromEnvironment()) {
        logger->Log(std::string("Fixed clock (") + kFixedClockVariable + "): time moves only with the game's own waits");
    }

    Initialize();
    if (!running) return 1;  // nothing is built on a failed start-up

    RunLoop();
    return 0;
}

namespace {

// A release that gives back tens of megabytes takes about 2 ms; a frame
// spends it when it has at least this much time to spare, or when the loop
// is so far behind that it drops the lost time anyway.
constexpr uint32_t kSpareMsForHeapRelease = 4;

// Counts every event SDL queues, so the loop can tell a frame in which
// nothing came in from one that may look different. SDL may queue events
// from threads of its own.
int CountEvent(void* counter, SDL_Event* event) {
    // Every poll queues a sentinel of SDL's own; it says nothing came in.
    if (event != nullptr && event->type == SDL_POLLSENTINEL) return 0;
    static_cast<std::atomic<uint64_t>*>(counter)->fetch_add(1, std::memory_order_relaxed);
    return 0;
}

}  // namespace

void Game::RunLoop() {
    Clock& clock = ActiveClock();
    FramePacer pacer(clock.NowMicros());
    HeapKeeper heap;
    RedrawGate redraw;
    std::atomic<uint64_t> events{0};
    SDL_AddEventWatch(CountEvent, &events);
    while (running) {
        ProcessInput();
        Update();
        const GameState* top = machine.top();
        RedrawGate::Frame frame;
        frame.still = top != nullptr && top->StillFrame();
        frame.inputHeld = InputReader::heldAtLastPoll_;
        frame.top = top;
        frame.events = events.load(std::memory_order_relaxed);
        frame.nowMicros = clock.NowMicros();
        if (redraw.Due(frame)) Render();
        uint32_t sleepMs = pacer.AfterFrame(clock.NowMicros());
        const bool spare = sleepMs >= kSpareMsForHeapRelease || pacer.lastResynced();
        if (spare && heap.Due(clock.NowMicros())) {
            heap.Release();
            const uint64_t now = clock.NowMicros();
            sleepMs = pacer.deadline() > now ? static_cast<uint32_t>((pacer.deadline() - now + 999) / 1000) : 0;
        }
        if (sleepMs > 0) clock.DelayMs(sleepMs);
    }
    SDL_DelEventWatch(CountEvent, &events);
}

bool Game::LoadControllerMappings() {
    auto add = [](const std::vector<uint8_t>& mappings) {
        if (mappings.empty() || mappings.size() > static_cast<size_t>(INT32_MAX)) return false;
        SDL_RWops* rw = SDL_RWFromConstMem(mappings.data(), static_cast<int>(mappings.size()));
        return rw != nullptr && SDL_GameControllerAddMappingsFromRW(rw, 1) >= 0;
    };
    // The user's copy is preferred over the pack, as for every other asset.
    const bool useOverride = HasAssetOverride(kControllerDbPath);
    std::vector<uint8_t> bytes;
    if (!useOverride && store->ReadBlob(kControllerDbPath, bytes) && add(bytes)) return true;
    return ReadWholeFile(LooseAssetPath(kControllerDbPath), kMaxDataAssetBytes, bytes) && add(bytes);
}

void Game::TakeFolderLock() {
    const std::string path = JoinUnderBase(WritableBaseRef(), kFolderLockPath);
    switch (folderLock_.Acquire(path)) {
        case FolderLock::State::InUse:
            folderInUse = true;
            logger->Err("Folder in use: another copy of Velmora is running from this folder ('" + path +
                        "' is locked); this copy changes no files");
            break;
        case FolderLock::State::Unavailable:
            logger->Log("Folder lock '" + path + "' could not be made (" + folderLock_.problem() +
                        "); running without it");
            break;
        default: break;
    }
}

bool Game::CreateRenderer() {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr) return true;
    const std::string accelError = SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) return false;
    logger->Log("No accelerated renderer (" + accelError + "); using the software renderer");
    return true;
}

void Game::Initialize() {
    // 1. SDL itself.
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
        logger->Err(std::string("Error initializing SDL: ") + SDL_GetError());
        return;
    }
    sdlStarted_ = true;

    // 2. The asset and writable bases follow a pack beside the executable.
    if (char* basePath = SDL_GetBasePath()) {
        const std::string folder = basePath;
        SDL_free(basePath);
        if (std::FILE* f = std::fopen((folder + "assets.pak").c_str(), "rb")) {
            std::fclose(f);
            AssetBaseRef() = folder;
            WritableBaseRef() = folder;
            logger->Log("Asset base: " + folder);
        } else {
            logger->Log("Assets resolve from the working dir (no pack beside the executable at '" + folder + "')");
        }
    } else {
        logger->Log("SDL_GetBasePath failed; assets resolve from the working dir");
    }

    // The writable folder is this copy's alone while it runs.
    TakeFolderLock();

    // 3. The pack; without one every asset comes from loose files.
    store->LoadPack(JoinUnderBase(AssetBaseRef(), "./assets.pak"));

    // 4. The affiliations table: the user's copy, the pack entry or the loose file.
    std::vector<uint8_t> bytes;
    if (LoadAssetBytes(store.get(), kAffiliationsPath, bytes)) {
        AffiliationsSourceRef().assign(bytes.begin(), bytes.end());
    }

    // 5. Controller mappings, falling back to SDL's own.
    if (!LoadControllerMappings()) logger->Log("gamecontrollerdb.txt not loaded; using SDL built-in mappings");

    // 6. Image, mixer and font libraries.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    Mix_Init(MIX_INIT_OGG);
    if (TTF_Init() != 0) {
        logger->Err(std::string("Error initializing SDL_ttf: ") + SDL_GetError());
        return;
    }
    ttfStarted_ = true;

    // 7. The mixer.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        logger->Err(std::string("Error initializing SDL_mixer: ") + SDL_GetError());
        // A machine without a usable sound device still plays, silently.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
            logger->Err(std::string("Error initializing SDL_mixer: ") + SDL_GetError());
            return;
        }
        logger->Log("No sound device could be opened; the game runs without sound");
    }
    mixerOpen_ = true;

    // 8. Effects, music and the announcer, all through the store.
    AudioSystem().init(store.get());
    AnnouncerSystem().setStore(store.get());
    Mix_ReserveChannels(audio::kReservedChannels);
    AnnouncerSystem().loadVoice(0);

    // 9. The controls, then the settings the window and sound depend on.
    LoadControlsFile();
    LoadGameSettingsFile();

    // 10. The sound settings: volumes at once, then the chosen announcer.
    ApplySoundSettings(GameSettings());

    // 11. The window.
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(0, &mode) != 0) {
        mode.w = 1280;
        mode.h = 720;
    }
    const int sizeIndex = lanLaunch ? 1 : GameSettings().displayMode;
    const WindowChoice choice = ChooseWindow(sizeIndex, mode.w, mode.h);
    const Uint32 flags = choice.fullscreen ? SDL_WINDOW_BORDERLESS | SDL_WINDOW_SHOWN
                                           : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, choice.width,
                              choice.height, flags);
    if (window == nullptr) {
        logger->Err(std::string("Error creating SDL window: ") + SDL_GetError());
        return;
    }
    width = choice.width;
    height = choice.height;

    // 12. The icon.
    if (SDL_Surface* icon = LoadSurfaceFromStore(store.get(), "./assets/gfx/icon.png")) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    } else {
        logger->Log("icon.png not loaded; window keeps default icon");
    }

    // 13. The renderer, falling back to software rather than giving up.
    if (!CreateRenderer()) {
        logger->Err(std::string("Error creating SDL renderer: ") + SDL_GetError());
        return;
    }

    // 14. Full screen and the logical size.
    if (choice.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    LogicalSize(width, height);
    SDL_RenderSetLogicalSize(renderer, width, height);

    // 15. Splash, first screen, and only then is the game running.
    ShowSplash();
    if (firstScreen_) machine.changeState(firstScreen_(*this));
    if (machine.top() == nullptr) {
        logger->Err("No first screen could be built");
        return;
    }
    running = true;
    // Flushed at once: tests of the binary wait for this line.
    logger->Log("Running: first screen " + machine.top()->getStateID());
    std::fflush(stdout);
}

void Game::ShowSplash() {
    SDL_Texture* background = nullptr;
    SDL_Texture* logo = nullptr;
    if (SDL_Surface* s = LoadSurfaceFromStore(store.get(), "./assets/gfx/default-bkg.jpg")) {
        background = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
    }
    if (SDL_Surface* s = LoadSurfaceFromStore(store.get(), "./assets/gfx/pellwick-logo.png")) {
        logo = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
    }

    SDL_Rect logoRect{0, 0, 0, 0};
    int logoW = 0, logoH = 0;
    if (logo != nullptr && SDL_QueryTexture(logo, nullptr, nullptr, &logoW, &logoH) == 0 && logoW > 0 && logoH > 0) {
        const float scale = (static_cast<float>(width) * 0.5f) / static_cast<float>(logoW);
        logoRect.w = static_cast<int>(static_cast<float>(logoW) * scale);
        logoRect.h = static_cast<int>(static_cast<float>(logoH) * scale);
        logoRect.x = (width - logoRect.w) / 2;
        logoRect.y = (height - logoRect.h) / 2;
    }

    Clock& clock = ActiveClock();
    uint32_t start = clock.TicksMs();
    while (clock.TicksMs() - start <= 2999) {
        bool quit = false;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                start = 0;
                quit = true;
            } else if (e.type == SDL_KEYDOWN || e.type == SDL_CONTROLLERBUTTONDOWN) {
                start = 0;
            }
        }
        if (quit) {
            SDL_Event q{};
            q.type = SDL_QUIT;
            SDL_PushEvent(&q);
            break;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (background != nullptr) SDL_RenderCopy(renderer, background, nullptr, nullptr);
        if (logo != nullptr) SDL_RenderCopy(renderer, logo, nullptr, &logoRect);
        SDL_RenderPresent(renderer);
        clock.DelayMs(16);
    }
    if (background != nullptr) SDL_DestroyTexture(background);
    if (logo != nullptr) SDL_DestroyTexture(logo);
}

void Game::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    machine.clean();
    // Sounds go before the mixer closes under them.
    AnnouncerSystem().release();
    AudioSystem().release();
    // Textures belong to the renderer: release them while it still exists.
    store->ClearAssets();
    if (mixerOpen_) Mix_CloseAudio();
    Mix_Quit();
    if (ttfStarted_) TTF_Quit();
    IMG_Quit();
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    renderer = nullptr;
    if (window != nullptr) SDL_DestroyWindow(window);
    window = nullptr;
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_EVERYTHING);
        SDL_Quit();
    }
}

}  // namespace norvik
