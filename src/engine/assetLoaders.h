// Loading an asset that the caller keeps itself, outside the store's caches.
// Every loader looks in three places in one order: the user's override under
// "data/custom/", the pack entry, the loose file under the asset base. None
// logs; a null result means no place gave a usable asset. The store may be
// null, which skips the pack.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <string>
#include <vector>

namespace norvik {

class AssetStore;

// An image (PNG, JPG, BMP); free with SDL_FreeSurface.
SDL_Surface* LoadSurfaceFromStore(AssetStore* store, const std::string& assetPath);

// The mixer keeps a loaded sound in the buffer its format conversion worked
// in, several times the size of the samples and written through, so all of
// it resident; this moves the samples into a buffer of their own size and
// gives the same chunk back. A chunk that does not own its samples, or
// whose copy cannot be had, is left as it is.
Mix_Chunk* FitChunk(Mix_Chunk* chunk);

// A WAV sound, its samples fitted; free with Mix_FreeChunk.
Mix_Chunk* LoadChunkFromStore(AssetStore* store, const std::string& assetPath);

// A music track; free with Mix_FreeMusic. keepAlive is emptied first; when the
// track comes from the pack its bytes stay in keepAlive and the music reads
// from them, so the caller keeps the vector unchanged while the music lives.
Mix_Music* LoadMusicFromStore(AssetStore* store, const std::string& assetPath, std::vector<uint8_t>& keepAlive);

// The raw bytes of a data asset (a table, a mapping file) by the same order.
// False when no place gave at least one byte.
bool LoadAssetBytes(AssetStore* store, const std::string& assetPath, std::vector<uint8_t>& bytes);

}  // namespace norvik
