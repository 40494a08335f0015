#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/render/LruCache.h"
#include "engine/render/Renderer.h"

namespace engine {

// Textures by key within a byte budget, least recently used evicted first. A texture handed out
// since the last NewFrame is never destroyed: the frame may still draw it at its end, so the
// budget is passed instead until a later frame no longer uses it.
class TextureCache {
public:
    explicit TextureCache(size_t budgetBytes);

    // The texture under key, marked as used in this frame; empty when absent.
    TextureRef Find(const std::string& key);
    bool Contains(const std::string& key) const;
    // Takes ownership of texture, used in this frame, and evicts what the budget no longer holds.
    TextureRef Insert(const std::string& key, const TextureRef& texture);
    // The frame that handed out the textures has been drawn.
    void NewFrame();
    void Clear();

    size_t Count() const;
    size_t Bytes() const;

private:
    struct Entry {
        TextureRef texture;
        uint64_t frame = 0;  // the last frame that handed it out
    };

    uint64_t frame_ = 0;
    LruCache<Entry> entries_;
};

}  // namespace engine
