#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Prefab.h"

namespace engine {

class AudioClip;
class Sprite;

// Resources by path without extension, relative to the assets root. Paths that are absolute or
// hold a ".." segment are refused (logged), so every resource stays inside the root.
class Resources {
public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();

    // The text of "<path>.txt", "<path>.json", "<path>.json.gz" (inflated) or "<path>", the first
    // that exists, without a UTF-8 byte order mark. Missing: nullopt, not logged (the caller
    // decides). A compressed file that cannot be inflated: nullopt, and fault names the file and
    // its damage.
    static std::optional<std::string> LoadText(const std::string& path, std::string& fault);
    // The same, a damaged compressed file logged as a warning.
    static std::optional<std::string> LoadText(const std::string& path);
    // "<path>.svg" or "<path>.png", cached by path. Missing: null, logged once per path. An SVG comes
    // with the rasters the build shipped for its path (see RasterIndex).
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    // "<path>.wav" or "<path>.ogg", cached by path. Missing: null, logged once per path.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);

    // Object templates by path, registered by the content that builds them.
    static void RegisterPrefab(const std::string& path, Prefab prefab);
    // The template registered under path; an empty one, logged, when there is none.
    static Prefab LoadPrefab(const std::string& path);

    // "<root>/fonts/<name>.ttf".
    static std::string FontPath(const std::string& name);
    static std::string DefaultFont();

    // Forgets the cached sprites and clips (and the paths found missing), and the raster index.
    static void ClearCache();
};

}  // namespace engine
