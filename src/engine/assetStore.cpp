// The asset store: caches by id, the pack and its on-demand entry reads.
#include "engine/assetStore.h"

#include "engine/assetLoaders.h"

#include <SDL_image.h>

#include <fstream>
#include <limits>

namespace norvik {

namespace {

// The largest entry an SDL memory stream can cover.
constexpr uint64_t kMaxStreamBytes = static_cast<uint64_t>(std::numeric_limits<int>::max());

// SDL_image, SDL_mixer and SDL_ttf record their failures in SDL's own error string, so this one
// helper serves all of them. Read it soon after the failing call, since a later SDL call may
// overwrite the text.
std::string SdlError() { return SDL_GetError(); }

}  // namespace

AssetStore::AssetStore() { logger_.Debug("AssetStore constructor called!"); }

// The textures, fonts and chunks are freed through SDL libraries, so the store has to go while
// those libraries and the renderer are still up. The pack goes before its stream because the
// reader holds a plain pointer to that stream.
AssetStore::~AssetStore() {
    ClearAssets();
    logger_.Debug("AssetStore destructor called!");
    pack_.reset();
    packStream_.reset();
}

// An unknown id gives null, as in the two lookups below; find is used rather than operator[],
// which would insert an empty entry.
SDL_Texture* AssetStore::GetTexture(const std::string& id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second;
}

TTF_Font* AssetStore::GetFont(const std::string& id) const {
    auto it = fonts_.find(id);
    return it == fonts_.end() ? nullptr : it->second;
}

Mix_Chunk* AssetStore::GetSound(const std::string& id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : it->second;
}

// Pointers handed out earlier by the lookups dangle after this, so callers must look their assets
// up again. Fonts are closed before fontBytes_ is emptied because a font opened from the pack
// still reads from those bytes. Freeing a chunk also stops any channel that plays it.
void AssetStore::ClearAssets() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    textures_.clear();
    for (auto& [id, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    fontBytes_.clear();
    for (auto& [id, chunk] : sounds_) Mix_FreeChunk(chunk);
    sounds_.clear();
}

// The new stream and directory are built in locals and moved into the members only once the
// directory has been read without error.
bool AssetStore::LoadPack(const std::string& path) {
    auto stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    auto directory = std::make_unique<PackReader>();
    PackError error = PackError::None;
    if (!stream->is_open()) {
        error = PackError::NotOpened;
    } else {
        stream->seekg(0, std::ios::end);
        // The position at the end of the file is its length, which ReadPackDirectory takes as an
        // argument. tellg gives -1 on failure, so the sign is tested before the cast to an
        // unsigned type would turn it into a huge length.
        const std::streamoff end = stream->tellg();
        stream->seekg(0, std::ios::beg);
        if (end < 0 || stream->fail()) {
            error = PackError::TooShort;
        } else {
            error = ReadPackDirectory(*stream, static_cast<uint64_t>(end), *directory);
        }
    }
    lastPackError_ = error;
    if (error != PackError::None) {
        // No pack at all is the ordinary loose-file set-up; a pack that is
        // there but damaged is worth an error line.
        const std::string line = "AssetStore: no usable pack at '" + path + "' - the loose-file contract stands";
        if (error == PackError::NotOpened) {
            logger_.Log(line);
        } else {
            logger_.Err(line);
        }
        // An earlier pack is dropped here too, so after a refusal InPack answers false and the Add
        // methods go to loose files.
        pack_.reset();
        packStream_.reset();
        return false;
    }
    // The old reader points into the old stream, so it must go before the stream is replaced.
    pack_.reset();
    packStream_ = std::move(stream);
    // The reader keeps a raw pointer. Moving the unique_ptr leaves the stream object at its
    // address, so the pointer stays good for as long as packStream_ holds it.
    directory->stream = packStream_.get();
    pack_ = std::move(directory);
    logger_.Log("AssetStore: asset pack loaded from '" + path + "' (" + std::to_string(pack_->entries.size()) +
                " entries)");
    return true;
}

bool AssetStore::InPack(const std::string& path) const {
    return pack_ != nullptr && pack_->Find(AssetPath(path)) != nullptr;
}

// Without a pack or a matching entry, bytes keeps its old content. After a failed read it already
// has the entry's size, so its content counts only when the result is true.
bool AssetStore::ReadBlob(const std::string& path, std::vector<uint8_t>& bytes) const {
    if (pack_ == nullptr) return false;
    const PackReader::Entry* entry = pack_->Find(AssetPath(path));
    if (entry == nullptr || pack_->stream == nullptr) return false;
    // The directory checked every size against the file when it was read, so
    // this allocation is bounded by the pack's own length.
    if (entry->size > bytes.max_size()) return false;
    bytes.resize(static_cast<size_t>(entry->size));
    if (entry->size == 0) return true;
    return ReadPackBytes(*pack_->stream, entry->offset, bytes.data(), entry->size);
}

// Works on the reader it is given, which need not be the store's own pack. On success the stream
// only borrows bytes: the caller must neither resize nor destroy the vector until the stream is
// closed.
SDL_RWops* AssetStore::OpenPackEntry(const PackReader& reader, const std::string& entryName, const std::string& id,
                                     const char* kind, std::vector<uint8_t>& bytes) {
    // Built up front because two failures share it: an entry or stream that is absent, and a read
    // that does not complete.
    const std::string notFound =
        "AssetStore: entry '" + entryName + "' not found in pack for " + kind + " '" + id + "'";
    const PackReader::Entry* entry = reader.Find(entryName);
    if (entry == nullptr || reader.stream == nullptr) {
        logger_.Err(notFound);
        return nullptr;
    }
    // SDL refuses a memory stream of size zero, so an empty entry is caught here and gets its own
    // message.
    if (entry->size == 0) {
        bytes.clear();
        logger_.Log("AssetStore: entry '" + entryName + "' in pack is empty");
        return nullptr;
    }
    // Refused before anything is allocated for it.
    if (entry->size > kMaxStreamBytes) {
        logger_.Log("AssetStore: entry '" + entryName + "' in pack is too large");
        return nullptr;
    }
    bytes.resize(static_cast<size_t>(entry->size));
    if (!ReadPackBytes(*reader.stream, entry->offset, bytes.data(), entry->size)) {
        logger_.Err(notFound);
        return nullptr;
    }
    // The size check above keeps this cast in range: the largest entry let through is 2147483647
    // bytes, the top of a 32-bit int.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        logger_.Log("AssetStore: failed to open pack entry '" + entryName + "' \xE2\x80\x94 " + SdlError());
    }
    return rw;
}

// Takes ownership of the texture. When the id is already in use the old texture is destroyed, so a
// pointer fetched for that id before this call is no longer valid.
void AssetStore::StoreTextureHandle(const std::string& id, SDL_Texture* texture) {
    auto it = textures_.find(id);
    if (it != textures_.end()) {
        SDL_DestroyTexture(it->second);
        it->second = texture;
    } else {
        textures_.emplace(id, texture);
    }
    logger_.Debug("New texture added to the Asset Store with id = " + id);
}

// The pack decides first. Once it holds the path, the loose file is not tried, even if the entry
// then fails to load. After any failure the id keeps the texture it had, if there was one.
void AssetStore::AddTexture(SDL_Renderer* renderer, const std::string& id, const std::string& path) {
    if (InPack(path)) {
        AddTexture(renderer, id, *pack_, AssetPath(path));
        return;
    }
    SDL_Texture* texture = IMG_LoadTexture(renderer, path.c_str());
    if (texture == nullptr) {
        logger_.Err("AssetStore: failed to load '" + path + "' \xE2\x80\x94 " + SdlError());
        return;
    }
    StoreTextureHandle(id, texture);
}

void AssetStore::AddTexture(SDL_Renderer* renderer, const std::string& id, const PackReader& reader,
                            const std::string& entryName) {
    // Local bytes are enough here: the image is decoded into the texture before the function
    // returns, and nothing reads them afterwards.
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = OpenPackEntry(reader, entryName, id, "texture", bytes);
    if (rw == nullptr) return;
    // The 1 makes SDL_image close the stream whether or not the load succeeds, so there is nothing
    // to close on the failure path.
    SDL_Texture* texture = IMG_LoadTexture_RW(renderer, rw, 1);
    if (texture == nullptr) {
        logger_.Err("AssetStore: failed to load texture '" + id + "' from pack entry '" + entryName +
                    "' \xE2\x80\x94 " + SdlError());
        return;
    }
    StoreTextureHandle(id, texture);
}

// Ownership of a non-null surface passes on to StoreTexture, so the caller must not use or free it
// after this call. The null check exists to give that case its own message.
void AssetStore::AddTextureFromSurface(SDL_Renderer* renderer, const std::string& id, SDL_Surface* surface) {
    if (surface == nullptr) {
        logger_.Err("AssetStore: no surface for '" + id + "' - nothing stored");
        return;
    }
    StoreTexture(renderer, id, surface);
}

void AssetStore::StoreTexture(SDL_Renderer* renderer, const std::string& id, SDL_Surface* surface) {
    SDL_Texture* texture = nullptr;
    // A null renderer skips the creation and ends in the failure branch below, but the surface is
    // still freed first. The texture has its own copy of the pixels, so it does not need the
    // surface any more.
    if (renderer != nullptr && surface != nullptr) texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (texture == nullptr) {
        logger_.Err("AssetStore: failed to create texture for '" + id + "' \xE2\x80\x94 " + SdlError());
        return;
    }
    StoreTextureHandle(id, texture);
}

// Follows the same order as AddTexture: a path found in the pack is loaded from there and its
// loose file is not tried.
void AssetStore::AddSound(const std::string& id, const std::string& path) {
    if (InPack(path)) {
        AddSound(id, *pack_, AssetPath(path));
        return;
    }
    Mix_Chunk* chunk = FitChunk(Mix_LoadWAV(path.c_str()));
    if (chunk == nullptr) {
        logger_.Err("AssetStore: failed to load sound '" + path + "' - " + SdlError());
        return;
    }
    StoreSound(id, chunk);
}

void AssetStore::AddSound(const std::string& id, const PackReader& reader, const std::string& entryName) {
    // The mixer decodes the whole sound into memory of its own, so these bytes may go when the
    // function returns. The 1 below closes the stream in either outcome.
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = OpenPackEntry(reader, entryName, id, "sound", bytes);
    if (rw == nullptr) return;
    Mix_Chunk* chunk = FitChunk(Mix_LoadWAV_RW(rw, 1));
    if (chunk == nullptr) {
        logger_.Err("AssetStore: failed to load sound '" + id + "' from pack entry '" + entryName + "' - " +
                    SdlError());
        return;
    }
    StoreSound(id, chunk);
}

// Takes ownership of the chunk; a null one is ignored and leaves the id as it was. Replacing a
// chunk frees the old one, which also halts any channel still playing it.
void AssetStore::StoreSound(const std::string& id, Mix_Chunk* chunk) {
    if (chunk == nullptr) return;
    auto it = sounds_.find(id);
    if (it != sounds_.end()) {
        Mix_FreeChunk(it->second);
        it->second = chunk;
    } else {
        sounds_.emplace(id, chunk);
    }
    logger_.Debug("New sound added to the Asset Store with id = " + id);
}

// The point size is not part of the key, so one typeface wanted at 12 and at 24 points needs two
// ids; under a single id the second call would replace the first font.
void AssetStore::AddFont(const std::string& id, const std::string& path, int pointSize) {
    if (InPack(path)) {
        AddFont(id, *pack_, AssetPath(path), pointSize);
        return;
    }
    TTF_Font* font = TTF_OpenFont(path.c_str(), pointSize);
    if (font == nullptr) {
        logger_.Err("AssetStore: failed to open font '" + path + "' at " + std::to_string(pointSize) + "pt - " +
                    SdlError());
        return;
    }
    // A font opened by path reads from its own file, so it is stored with no bytes.
    StoreFont(id, font, {});
}

void AssetStore::AddFont(const std::string& id, const PackReader& reader, const std::string& entryName,
                         int pointSize) {
    std::vector<uint8_t> bytes;
    SDL_RWops* rw = OpenPackEntry(reader, entryName, id, "font", bytes);
    if (rw == nullptr) return;
    // The 1 hands the stream to the font, which keeps it open and closes it when the font is
    // closed. That is why the bytes are kept here, unlike those of textures and sounds.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, pointSize);
    if (font == nullptr) {
        logger_.Err("AssetStore: failed to open font '" + id + "' at " + std::to_string(pointSize) +
                    "pt from pack entry '" + entryName + "' - " + SdlError());
        return;
    }
    // The font keeps reading from its bytes; the vector's buffer moves intact.
    StoreFont(id, font, std::move(bytes));
}

void AssetStore::StoreFont(const std::string& id, TTF_Font* font, std::vector<uint8_t> bytes) {
    if (font == nullptr) return;
    auto it = fonts_.find(id);
    if (it != fonts_.end()) {
        TTF_CloseFont(it->second);  // before its old bytes go
        it->second = font;
    } else {
        fonts_.emplace(id, font);
    }
    // No bytes means the new font came from a file. Any buffer left by a font previously stored
    // under this id is dropped, which is fine now that the old font is closed.
    if (bytes.empty()) {
        fontBytes_.erase(id);
    } else {
        // Replaces the old font's buffer, if there was one. Later inserts into the map do not move
        // its entries, so the address the font reads from holds until the id is replaced or the
        // caches are cleared.
        fontBytes_[id] = std::move(bytes);
    }
    logger_.Debug("New font added to the Asset Store with id = " + id);
}

}  // namespace norvik
