/*
 * Keeps textures in an LRU cache that is limited by bytes and not by number of entries. Find and
 * Insert stamp an entry with the current frame number, and NewFrame advances that number, which
 * lifts the protection of textures stamped earlier.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <limits>

namespace engine {

TextureCache::TextureCache(size_t budgetBytes)
    : entries_(std::numeric_limits<size_t>::max(), budgetBytes,
               [](Entry& entry) { SDL_DestroyTexture(entry.texture.texture); },
               [this](const Entry& entry) { return entry.frame == frame_; }) {}

TextureRef TextureCache::Find(const std::string& key) {
    Entry* entry = entries_.Find(key);
    if (entry == nullptr) return {};
    entry->frame = frame_;
    return entry->texture;
}

bool TextureCache::Contains(const std::string& key) const { return entries_.Contains(key); }

TextureRef TextureCache::Insert(const std::string& key, const TextureRef& texture) {
    // The cost assumes four bytes per pixel, so 100 by 50 counts as 20000 bytes.
    const size_t bytes = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height) * 4;
    return entries_.Insert(key, Entry{texture, frame_}, bytes).texture;
}

void TextureCache::NewFrame() { ++frame_; }

void TextureCache::Clear() { entries_.Clear(); }

size_t TextureCache::Count() const { return entries_.Count(); }

size_t TextureCache::Bytes() const { return entries_.Cost(); }

}  // namespace engine
