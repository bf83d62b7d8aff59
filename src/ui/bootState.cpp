/*
 * Shows one picture across the whole screen while it watches for a request to quit. Entering the
 * state loads the picture under a fixed name and starts the menu music; each render looks it up by
 * that name, and quitting clears the caller's own flag through a reference.
 */
#include "ui/bootState.h"

#include "engine/assetStore.h"
#include "engine/audio.h"

BootState::BootState(SDL_Renderer* renderer, int width, int height, bool /*debug*/, norvik::AssetStore* store,
                     bool& running, norvik::GameStateMachine& /*machine*/)
    : renderer_(renderer), width_(width), height_(height), store_(store), running_(running) {
    // Runs at construction, before onEnter adds the background, so the picture isn't cleared along
    // with the old assets.
    store_->ClearAssets();
}

bool BootState::onEnter() {
    store_->AddTexture(renderer_, "boot-bkg", "./assets/gfx/default-bkg.jpg");
    AudioSystem().playMusic(Track::MainMenu);
    return true;
}

void BootState::processInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running_ = false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) running_ = false;
    }
}

void BootState::render() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (SDL_Texture* bkg = store_->GetTexture("boot-bkg")) {
        SDL_Rect full{0, 0, width_, height_};
        SDL_RenderCopy(renderer_, bkg, nullptr, &full);
    }
    SDL_RenderPresent(renderer_);
}
