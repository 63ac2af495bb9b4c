#include "engine/Resources.h"

#include <SDL.h>

#include <charconv>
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
// A parsed file is kept this long after it was last drawn from (real milliseconds).
constexpr uint64_t DOCUMENT_KEEP_MS = 5000;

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

uint64_t Resources::NewSerial() {
    static uint64_t next = 1;
    return ++next;
}

std::shared_ptr<SvgDocument> Resources::Document(const std::string& path) {
    ParsedFile& d = documents[path];
    d.usedAt = SDL_GetTicks64();
    if (!d.doc) d.doc = SvgDocument::Load(path);
    return d.doc;
}

void Resources::TrimDocuments() {
    const uint64_t now = SDL_GetTicks64();
    for (auto it = documents.begin(); it != documents.end();) {
        if (now - it->second.usedAt > DOCUMENT_KEEP_MS) it = documents.erase(it);
        else ++it;
    }
}

void Resources::RegisterSvgElement(const std::string& name, const std::string& filePath, const std::string& elementId) {
    // Measured when first drawn: a scene without cards never parses the card sheet.
    Source src;
    src.svgPath = filePath;
    src.element = elementId;
    sources[name] = std::move(src);
}

void Resources::RegisterAlias(const std::string& name, const std::string& artName) {
    aliases[name] = artName;
    sources.erase(name);
}

Resources::Source* Resources::Find(const std::string& name) {
    auto it = sources.find(name);
    if (it != sources.end()) {
        Source& src = it->second;
        if (!src.missing && !src.measured) {
            src.measured = true;
            std::shared_ptr<SvgDocument> doc = Document(src.svgPath);
            if (!doc || !doc->HasElement(src.element)) {
                LogOnce("Picture '" + name + "': element '" + src.element + "' not found in " + src.svgPath);
                src.missing = true;
            } else {
                src.box = doc->ElementBounds(src.element);
                src.size = {src.box.w, src.box.h};
            }
        }
        return src.missing ? nullptr : &src;
    }
    Source src;
    src.measured = true;
    namespace fs = std::filesystem;
    auto alias = aliases.find(name);
    const std::string& file = alias == aliases.end() ? name : alias->second;
    std::string svgPath = assetDir + "/art/" + file + ".svg";
    std::string pngPath = assetDir + "/art/" + file + ".png";
    std::error_code ec;
    bool svg = false;
    if (!name.empty() && name.find("..") == std::string::npos && fs::exists(svgPath, ec)) {
        if (std::shared_ptr<SvgDocument> doc = Document(svgPath)) {
            svg = true;
            src.svgPath = svgPath;
            src.size = doc->NaturalSize();
        }
    } else if (!name.empty() && name.find("..") == std::string::npos && fs::exists(pngPath, ec)) {
        src.png = ImageLoader::LoadPng(pngPath);
        if (src.png) src.size = {static_cast<float>(src.png->w), static_cast<float>(src.png->h)};
    }
    if (!svg && !src.png) {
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
    std::string path = SoundFile(name);
    int clip = -1;
    if (std::filesystem::exists(path)) clip = audio.LoadClip(path);
    if (clip < 0) LogOnce("Missing sound '" + name + "'");
    clips[name] = clip;
    return clip;
}

std::string Resources::SoundFile(const std::string& name) const {
    const std::string stem = assetDir + "/sounds/" + name;
    std::error_code ec;
    for (const char* ext : {".ogg", ".flac"})
        if (std::filesystem::exists(stem + ext, ec)) return stem + ext;
    return stem + ".wav";
}

namespace {
// A felt or a table top covers every pixel it is drawn over.
bool Opaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

void AppendInt(std::string& s, int v) {
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
    s.append(digits, end);
}
}  // namespace

Resources::CacheUse Resources::Use() const {
    CacheUse use;
    for (const Entry& e : lru) {
        const bool text = e.key.rfind("t:", 0) == 0;
        (text ? use.texts : use.sprites) += 1;
        (text ? use.textBytes : use.spriteBytes) += e.bytes;
    }
    return use;
}

TextureRef Resources::Cached(const std::string& key) {
    auto it = textures.find(key);
    if (it == textures.end()) return {};
    lru.splice(lru.begin(), lru, it->second);
    it->second->frame = frame;
    return it->second->ref;
}

TextureRef Resources::Store(const std::string& key, SDL_Texture* tex, bool opaque) {
    Entry e;
    e.key = key;
    e.ref.texture = tex;
    e.ref.opaque = opaque;
    e.ref.serial = NewSerial();
    SDL_QueryTexture(tex, nullptr, nullptr, &e.ref.w, &e.ref.h);
    e.bytes = static_cast<size_t>(e.ref.w) * static_cast<size_t>(e.ref.h) * 4;
    e.frame = frame;
    lru.push_front(e);
    textures[key] = lru.begin();
    textureBytes += e.bytes;
    // The oldest go first, but never one this frame draws.
    while (textureBytes > BUDGET && !lru.empty() && lru.back().frame != frame) {
        textureBytes -= lru.back().bytes;
        SDL_DestroyTexture(lru.back().ref.texture);
        textures.erase(lru.back().key);
        lru.pop_back();
    }
    return e.ref;
}

void Resources::DropTextures() {
    for (Entry& e : lru) SDL_DestroyTexture(e.ref.texture);
    lru.clear();
    textures.clear();
    textureBytes = 0;
}

TextureRef Resources::SpriteTexture(SDL_Renderer* r, const std::string& name, int pw, int ph) {
    UseRenderer(r);
    Source* src = Find(name);
    if (!src || pw <= 0 || ph <= 0) return {};
    // Sizes are rounded up to steps so a scaling tween does not render a new texture each frame.
    auto bucket = [](int v) { return v <= 64 ? ((v + 7) / 8) * 8 : ((v + 31) / 32) * 32; };
    if (src->png) {
        pw = src->png->w;
        ph = src->png->h;
    } else {
        pw = bucket(pw);
        ph = bucket(ph);
    }
    std::string& key = keyBuffer;
    key.assign("s:").append(name).push_back(':');
    AppendInt(key, pw);
    key.push_back('x');
    AppendInt(key, ph);
    if (TextureRef t = Cached(key)) return t;
    SDL_Surface* surf = nullptr;
    if (src->png) {
        surf = SDL_DuplicateSurface(src->png);
    } else if (std::shared_ptr<SvgDocument> doc = Document(src->svgPath)) {
        surf = src->element.empty() ? doc->Render(pw, ph) : doc->RenderElementBox(src->element, src->box, pw, ph);
    }
    if (!surf) return {};
    const bool opaque = Opaque(surf);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
    SDL_FreeSurface(surf);
    if (!tex) return {};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return Store(key, tex, opaque);
}

void Resources::UseRenderer(SDL_Renderer* r) {
    // Textures belong to the renderer that made them.
    if (r == textureOwner) return;
    DropTextures();
    textureOwner = r;
}

TextureRef Resources::WhiteTexture(SDL_Renderer* r) {
    UseRenderer(r);
    if (TextureRef t = Cached("white")) return t;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return {};
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (!tex) return {};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return Store("white", tex);
}

TextureRef Resources::TextTexture(SDL_Renderer* r, const TextStyle& style, const std::string& text,
                                  const TextGradient* g) {
    UseRenderer(r);
    if (text.empty()) return {};
    std::string& key = keyBuffer;
    key.assign("t:");
    for (int v : {style.size, static_cast<int>(style.bold), style.wrapWidth, static_cast<int>(style.align)}) {
        AppendInt(key, v);
        key.push_back(':');
    }
    AppendInt(key, static_cast<int>(style.outline));
    if (g) {
        key += ":g";
        AppendInt(key, g->horizontal);
        for (int v : {g->start.r, g->start.g, g->start.b, g->end.r, g->end.g, g->end.b}) {
            AppendInt(key, v);
            key.push_back(',');
        }
        key += std::to_string(g->offset);
    }
    key += ':';
    key += text;
    if (TextureRef t = Cached(key)) return t;
    SDL_Surface* surf = TextRasterizer::Render(style, text);
    if (!surf) return {};
    if (g) {
        Color start = g->start, end = g->end;
        if (g->horizontal) TextRasterizer::ApplyHorizontalGradient(surf, end, start);
        else TextRasterizer::ApplyVerticalGradient(surf, start, end);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
    SDL_FreeSurface(surf);
    if (!tex) return {};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return Store(key, tex);
}

}  // namespace engine
