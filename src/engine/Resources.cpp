#include "engine/Resources.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/AudioDevice.h"
#include "engine/ImageLoader.h"
#include "engine/Log.h"
#include "engine/SvgDocument.h"
#include "engine/Text.h"
#include "engine/TextRasterizer.h"

namespace engine {

namespace {
constexpr size_t MAX_TEXTURES = 600;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

Resources::Resources(std::string dir) : assetDir(std::move(dir)) {}

Resources::~Resources() {
    DropTextures();
    for (auto& [name, src] : sources)
        if (src.png) SDL_FreeSurface(src.png);
}

std::shared_ptr<SvgDocument> Resources::Document(const std::string& path) {
    auto it = documents.find(path);
    if (it != documents.end()) return it->second;
    std::shared_ptr<SvgDocument> doc = SvgDocument::Load(path);
    documents[path] = doc;
    return doc;
}

void Resources::RegisterSvgElement(const std::string& name, const std::string& filePath,
                                   const std::string& elementId) {
    Source src;
    src.svg = Document(filePath);
    src.element = elementId;
    if (!src.svg || !src.svg->HasElement(elementId)) {
        LogOnce("Picture '" + name + "': element '" + elementId + "' not found in " + filePath);
        src.missing = true;
        src.svg.reset();
    } else {
        Rect b = src.svg->ElementBounds(elementId);
        src.size = {b.w, b.h};
    }
    sources[name] = std::move(src);
}

void Resources::RegisterAlias(const std::string& name, const std::string& artName) {
    aliases[name] = artName;
    sources.erase(name);
}

Resources::Source* Resources::Find(const std::string& name) {
    auto it = sources.find(name);
    if (it != sources.end()) return it->second.missing ? nullptr : &it->second;
    Source src;
    namespace fs = std::filesystem;
    auto alias = aliases.find(name);
    const std::string& file = alias == aliases.end() ? name : alias->second;
    std::string svgPath = assetDir + "/art/" + file + ".svg";
    std::string pngPath = assetDir + "/art/" + file + ".png";
    std::error_code ec;
    if (!name.empty() && name.find("..") == std::string::npos && fs::exists(svgPath, ec)) {
        src.svg = Document(svgPath);
        if (src.svg) src.size = src.svg->NaturalSize();
    } else if (!name.empty() && name.find("..") == std::string::npos && fs::exists(pngPath, ec)) {
        src.png = ImageLoader::LoadPng(pngPath);
        if (src.png) src.size = {static_cast<float>(src.png->w), static_cast<float>(src.png->h)};
    }
    if (!src.svg && !src.png) {
        LogOnce("Missing picture '" + name + "'");
        src.missing = true;
    }
    auto& stored = sources[name] = std::move(src);
    return stored.missing ? nullptr : &stored;
}

bool Resources::HasSprite(const std::string& name) { return Find(name) != nullptr; }

Size Resources::SpriteSize(const std::string& name) {
    Source* s = Find(name);
    return s ? s->size : Size{};
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    for (const char* ext : {".json", ".txt"}) {
        std::string path = assetDir + "/texts/" + name + ext;
        if (std::filesystem::exists(path)) return ReadFile(path);
    }
    LogOnce("Missing text asset '" + name + "'");
    return std::nullopt;
}

int Resources::Clip(const std::string& name, AudioDevice& audio) {
    auto it = clips.find(name);
    if (it != clips.end()) return it->second;
    std::string path = assetDir + "/sounds/" + name + ".wav";
    int clip = -1;
    if (std::filesystem::exists(path)) clip = audio.LoadClip(path);
    if (clip < 0) LogOnce("Missing sound '" + name + "'");
    clips[name] = clip;
    return clip;
}

SDL_Texture* Resources::Cached(const std::string& key) {
    auto it = textures.find(key);
    if (it == textures.end()) return nullptr;
    lru.splice(lru.begin(), lru, it->second);
    return it->second->second;
}

void Resources::Store(const std::string& key, SDL_Texture* tex) {
    lru.emplace_front(key, tex);
    textures[key] = lru.begin();
    while (lru.size() > MAX_TEXTURES) {
        SDL_DestroyTexture(lru.back().second);
        textures.erase(lru.back().first);
        lru.pop_back();
    }
}

void Resources::DropTextures() {
    for (auto& [key, tex] : lru) SDL_DestroyTexture(tex);
    lru.clear();
    textures.clear();
}

SDL_Texture* Resources::SpriteTexture(SDL_Renderer* r, const std::string& name, int pw, int ph) {
    if (r != textureOwner) {
        DropTextures();
        textureOwner = r;
    }
    Source* src = Find(name);
    if (!src || pw <= 0 || ph <= 0) return nullptr;
    // Sizes are rounded up to steps so a scaling tween does not render a new texture each frame.
    auto bucket = [](int v) { return v <= 64 ? ((v + 7) / 8) * 8 : ((v + 31) / 32) * 32; };
    if (src->png) { pw = src->png->w; ph = src->png->h; }
    else { pw = bucket(pw); ph = bucket(ph); }
    std::string key = "s:" + name + ":" + std::to_string(pw) + "x" + std::to_string(ph);
    if (SDL_Texture* t = Cached(key)) return t;
    SDL_Surface* surf = nullptr;
    if (src->png) surf = SDL_DuplicateSurface(src->png);
    else if (src->element.empty()) surf = src->svg->Render(pw, ph);
    else surf = src->svg->RenderElement(src->element, pw, ph);
    if (!surf) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
    SDL_FreeSurface(surf);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    Store(key, tex);
    return tex;
}

SDL_Texture* Resources::TextTexture(SDL_Renderer* r, const TextStyle& style, const std::string& text,
                                    const TextGradient* g, int& outW, int& outH) {
    if (r != textureOwner) {
        DropTextures();
        textureOwner = r;
    }
    outW = outH = 0;
    if (text.empty()) return nullptr;
    std::ostringstream k;
    k << "t:" << style.size << ':' << style.bold << ':' << style.wrapWidth << ':' << style.align << ':'
      << style.outline;
    if (g)
        k << ":g" << g->horizontal << int(g->start.r) << ',' << int(g->start.g) << ',' << int(g->start.b) << ','
          << int(g->end.r) << ',' << int(g->end.g) << ',' << int(g->end.b) << ',' << g->offset;
    k << ':' << text;
    std::string key = k.str();
    if (SDL_Texture* t = Cached(key)) {
        SDL_QueryTexture(t, nullptr, nullptr, &outW, &outH);
        return t;
    }
    SDL_Surface* surf = TextRasterizer::Render(style, text);
    if (!surf) return nullptr;
    if (g) {
        Color start = g->start, end = g->end;
        if (g->horizontal) TextRasterizer::ApplyHorizontalGradient(surf, end, start);
        else TextRasterizer::ApplyVerticalGradient(surf, start, end);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
    outW = surf->w;
    outH = surf->h;
    SDL_FreeSurface(surf);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    Store(key, tex);
    return tex;
}

}  // namespace engine
