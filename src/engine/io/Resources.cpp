#include "engine/io/Resources.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/io/Gzip.h"
#include "engine/render/RasterIndex.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string gRoot;

// What LoadText looks for after the path, in this order.
constexpr std::initializer_list<const char*> kTextExtensions = {".txt", ".json", ".json.gz", ""};

// Loaded resources of one type by path; a null entry remembers a path found missing.
template <class T>
std::map<std::string, std::shared_ptr<T>, std::less<>>& Cache() {
    // One map for each T, so a sprite and a sound may share a path without clashing.
    static std::map<std::string, std::shared_ptr<T>, std::less<>> cache;
    return cache;
}

std::map<std::string, Prefab, std::less<>>& Prefabs() {
    static std::map<std::string, Prefab, std::less<>> prefabs;
    return prefabs;
}

// Compares whole path segments: "a/../b" is refused, while "a..b/c" passes because no segment
// equals "..". An empty path and one that starts with a slash are refused as well.
bool InsideRoot(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        if (rest.substr(0, slash) == "..") return false;
        // Without a slash this was the last segment; going on would add 1 to npos, which wraps to
        // 0, and the loop would not end.
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return true;
}

bool Accept(const std::string& path) {
    if (InsideRoot(path)) return true;
    Log::Error("Resources: refused path '" + path + "' (resources stay inside the assets root)");
    return false;
}

std::string UnderRoot(const std::string& path) { return (fs::path(gRoot) / path).string(); }

// The first "<root>/<path><extension>" that is a regular file; empty when there is none.
std::string Find(const std::string& path, std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions) {
        const std::string candidate = UnderRoot(path + extension);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

#ifdef __EMSCRIPTEN__
// The bytes of the file at url, fetched at once (a synchronous request, which can only take text:
// each byte comes as one character) from the page's server and handed to the page's offline copy;
// null when they could not be had. Their count goes to size; the caller frees them.
EM_JS(char*, FetchBytes, (const char* url, size_t* size), {
    const request = new XMLHttpRequest();
    request.open("GET", UTF8ToString(url), false);
    request.overrideMimeType("text/plain; charset=x-user-defined");
    try {
        request.send();
    } catch (error) {
        return 0;
    }
    if (request.status !== 200) return 0;
    const text = request.responseText;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    if (Module["keepOffline"]) Module["keepOffline"](request.responseURL, bytes);
    const copy = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, copy);
    HEAPU32[size >> 2] = bytes.length;
    return copy;
});

// A web build's package leaves out the files listed in "<root>/fetched.txt" (the level layouts,
// most of the assets' bytes); the page's server has them under "assets/". One is fetched each time
// it is asked for and not kept. Found: its name and bytes.
std::optional<std::pair<std::string, std::string>> FetchLeftOut(const std::string& path) {
    static const std::set<std::string, std::less<>> leftOut = [] {
        std::set<std::string, std::less<>> names;
        std::ifstream list(UnderRoot("fetched.txt"));
        for (std::string line; std::getline(list, line);) names.insert(line);
        return names;
    }();
    for (const char* extension : kTextExtensions) {
        const std::string name = path + extension;
        if (!leftOut.contains(name)) continue;
        size_t size = 0;
        char* bytes = FetchBytes(("assets/" + name).c_str(), &size);
        if (bytes == nullptr) {
            // The page is offline, or its server lacks the file: as a file found missing.
            Log::Warning("Resources: could not fetch 'assets/" + name + "' from the page's server");
            return std::nullopt;
        }
        std::string fetched(bytes, size);
        std::free(bytes);
        return std::pair(name, std::move(fetched));
    }
    return std::nullopt;
}
#endif

// The shipped rasters' index of the current root, read on first use; empty when the root ships none.
std::optional<RasterIndex>& ShippedRasters() {
    static std::optional<RasterIndex> index;
    return index;
}

const RasterIndex& Rasters() {
    std::optional<RasterIndex>& index = ShippedRasters();
    if (index) return *index;
    const std::string file = std::string(RasterIndex::kFolder) + '/' + RasterIndex::kFileName;
    if (const auto text = Resources::LoadText(file)) {
        index = RasterIndex::Parse(*text);
        if (!index) Log::Warning("Resources: unreadable raster index '" + file + "'; every SVG is rasterised");
    }
    // An empty index is stored when the file is missing or unreadable, so it is not looked for
    // again until SetRoot or ClearCache resets it.
    if (!index) index.emplace();
    return *index;
}

// An SVG sprite with the shipped rasters listed for its path.
std::shared_ptr<Sprite> LoadSpriteFile(const std::string& path, const std::string& file) {
    std::shared_ptr<Sprite> sprite = Sprite::Load(file);
    if (sprite == nullptr || !sprite->IsVector()) return sprite;
    // Reached for vector sprites only, so loading a PNG never causes the index to be read.
    const auto& entries = Rasters().entries;
    if (const auto found = entries.find(path); found != entries.end()) {
        sprite->UseRasters(UnderRoot(std::string(RasterIndex::kFolder) + '/' + path), found->second);
    }
    return sprite;
}

// load(path, file) makes the resource from the file found for path.
template <class T, class Loader>
std::shared_ptr<T> LoadCached(const std::string& path, const char* kind, std::initializer_list<const char*> extensions,
                              Loader load) {
    // A refused path is not cached, so its error is logged at each call.
    if (!Accept(path)) return nullptr;
    auto& cache = Cache<T>();
    // The entry may be null: a path that failed before returns null without another search or
    // error.
    if (const auto found = cache.find(path); found != cache.end()) return found->second;
    std::shared_ptr<T> resource;
    if (const std::string file = Find(path, extensions); !file.empty()) {
        resource = load(path, file);
    } else {
        std::string tried;
        for (const char* extension : extensions) tried += (tried.empty() ? "" : ", ") + UnderRoot(path + extension);
        Log::Error(std::string("Resources: no ") + kind + " '" + path + "' (tried " + tried + ")");
    }
    // Stored under the path without its extension, and also when the loader gave null, so a file
    // that appears later is seen only after ClearCache.
    cache.emplace(path, resource);
    return resource;
}

}  // namespace

void Resources::SetRoot(const std::string& root) {
    gRoot = root;
    // The index belongs to the old root; the next SVG sprite loaded from a file reads the new one.
    ShippedRasters().reset();
}

const std::string& Resources::Root() { return gRoot; }

std::optional<std::string> Resources::LoadText(const std::string& path, std::string& fault) {
    if (!Accept(path)) return std::nullopt;
    std::string name = Find(path, kTextExtensions);
    std::string text;
    if (!name.empty()) {
        std::ifstream in(name, std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        text = std::move(bytes).str();
    } else {
#ifdef __EMSCRIPTEN__
        std::optional<std::pair<std::string, std::string>> fetched = FetchLeftOut(path);
        if (!fetched) return std::nullopt;
        name = std::move(fetched->first);
        text = std::move(fetched->second);
#else
        return std::nullopt;
#endif
    }
    if (name.ends_with(Gzip::kExtension)) {
        std::string damage;
        std::optional<std::string> inflated = Gzip::Inflate(text, damage);
        if (!inflated) {
            fault = fs::path(name).filename().string() + ": " + damage;
            return std::nullopt;
        }
        text = std::move(*inflated);
    }
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.erase(0, kBom.size());
    return text;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    std::string fault;
    std::optional<std::string> text = LoadText(path, fault);
    if (!fault.empty()) Log::Warning("Resources: unreadable text '" + fault + "'");
    return text;
}

std::shared_ptr<Sprite> Resources::LoadSprite(const std::string& path) {
    // The SVG wins when both files exist for a path.
    return LoadCached<Sprite>(path, "sprite", {".svg", ".png"}, LoadSpriteFile);
}

std::shared_ptr<AudioClip> Resources::LoadClip(const std::string& path) {
    return LoadCached<AudioClip>(path, "sound", {".wav", ".ogg"},
                                 [](const std::string&, const std::string& file) { return AudioClip::Load(file); });
}

std::string Resources::FontPath(const std::string& name) { return UnderRoot("fonts/" + name + ".ttf"); }

std::string Resources::DefaultFont() { return FontPath("Roboto-Bold"); }

// Registering a path again replaces the earlier prefab.
void Resources::RegisterPrefab(const std::string& path, Prefab prefab) { Prefabs()[path] = std::move(prefab); }

Prefab Resources::LoadPrefab(const std::string& path) {
    const auto found = Prefabs().find(path);
    if (found != Prefabs().end()) return found->second;
    Log::Error("Resources: no template at '" + path + "'");
    return {};
}

// Resources still held elsewhere live on through their shared pointers, and the next load makes a
// new object. Prefabs stay, since they could not be loaded again from files.
void Resources::ClearCache() {
    Cache<Sprite>().clear();
    Cache<AudioClip>().clear();
    ShippedRasters().reset();
}

}  // namespace engine
