/*
 * Turns picture names and styled labels into SDL textures, and finds texts and sounds under the
 * asset directory. A texture request tries the caller's memo, then the keyed cache, and only then
 * draws a surface and uploads it. The list holds textures in order of last use and the map finds
 * them by key, so both must change together. A memo keeps a bare list iterator, good only while
 * its stamp equals the cache's. BeginFrame has to come before a frame's drawing, since the frame
 * number keeps textures already recorded from being dropped.
 */
#include "engine/Resources.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "engine/AssetFile.h"
#include "engine/AudioDevice.h"
#include "engine/BakedArt.h"
#include "engine/Log.h"
#if !DADE_BAKED_ART
#include "engine/SvgArt.h"
#endif
#include "engine/TextGradient.h"
#include "engine/TextRasterizer.h"

namespace engine {

Resources::Resources(std::string dir, const std::string& bakedArtDir) : assetDir(std::move(dir)) {
#if DADE_BAKED_ART
    // Built from assetDir, not dir, which the initialiser has already moved from.
    art = std::make_unique<BakedArt>(bakedArtDir.empty() ? assetDir + "/baked" : bakedArtDir);
#else
    if (bakedArtDir.empty()) art = std::make_unique<SvgArt>(assetDir);
    else art = std::make_unique<BakedArt>(bakedArtDir);
#endif
}

Resources::~Resources() { DropTextures(); }

// The first serial given is 2, so 0, the stamp of a fresh memo, never matches a cache.
uint64_t Resources::NewSerial() {
    static uint64_t next = 1;
    return ++next;
}

void Resources::TrimDocuments() { art->Trim(); }

// Looking at the back alone is enough because the list is ordered by last use: a texture last
// drawn at 100 s goes once the clock is past 120 s.
void Resources::TrimTextures() {
    // The least recently drawn are at the back: a card face at a size it passed through while
    // growing, a gold amount long changed.
    while (!lru.empty() && lru.back().frame != frame && lru.back().usedAt < now - TEXTURE_KEEP_SECONDS) DropOldest();
}

// The list must not be empty. The map entry is erased before the node is popped, because the key
// it is erased by lives in that node. The new stamp voids every memo, not just those of this
// texture; the others find theirs again by key.
void Resources::DropOldest() {
    textureBytes -= lru.back().bytes;
    SDL_DestroyTexture(lru.back().ref.texture);
    textures.erase(lru.back().key);
    lru.pop_back();
    stamp = NewSerial();
}

void Resources::RegisterSvgElement(const std::string& name, const std::string& filePath, const std::string& elementId) {
    art->RegisterSvgElement(name, filePath, elementId);
    stamp = NewSerial();
}

void Resources::RegisterAlias(const std::string& name, const std::string& artName) {
    art->RegisterAlias(name, artName);
    stamp = NewSerial();
}

bool Resources::HasSprite(const std::string& name) { return art->OwnSize(name).has_value(); }

Size Resources::SpriteSize(const std::string& name) { return art->OwnSize(name).value_or(Size{}); }

std::string Resources::SheetProblem(const std::string& filePath, const std::string& elementId) {
    return art->SheetProblem(filePath, elementId);
}

// A width or height of zero or less gives null without asking the art source.
SDL_Surface* Resources::SpriteSurface(const std::string& name, int pw, int ph) {
    std::optional<ArtSource::Pick> pick = pw > 0 && ph > 0 ? art->Choose(name, pw, ph) : std::nullopt;
    return pick ? art->Draw(name, *pick) : nullptr;
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    // The .json file wins when both exist.
    for (const char* ext : {".json", ".txt"}) {
        std::string path = assetDir + "/texts/" + name + ext;
        if (std::optional<std::string> text = AssetFile::Read(path)) return text;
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
    // A failure is remembered as -1 too, so a missing sound does not go back to the disk at each
    // call.
    clips[name] = clip;
    return clip;
}

std::string Resources::SoundFile(const std::string& name) const {
    const std::string stem = assetDir + "/sounds/" + name;
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    for (const char* ext : {".ogg", ".flac"})
        if (std::filesystem::exists(stem + ext, ec)) return stem + ext;
    return stem + ".wav";
}

namespace {
// A felt or a table top covers every pixel it is drawn over.
bool Opaque(SDL_Surface* s) {
    // A format without an alpha channel has no transparency to look for. Other layouts than
    // ARGB8888, and surfaces that need locking, are answered false unread: that answer only
    // forgoes the plain copy.
    if (!s->format->Amask) return true;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, in bytes, since a row may be padded beyond its w pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

void AppendInt(std::string& s, int v) {
    // The longest int, -2147483648, takes 11 characters, so the conversion cannot run out of room.
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
    s.append(digits, end);
}
}  // namespace

Resources::CacheUse Resources::Use() const {
    CacheUse use;
    for (const Entry& e : lru) {
        // Tests for the prefix that TextEntry gives its keys; the white square has none and counts
        // as a sprite.
        const bool text = e.key.rfind("t:", 0) == 0;
        (text ? use.texts : use.sprites) += 1;
        (text ? use.textBytes : use.spriteBytes) += e.bytes;
    }
    return use;
}

Resources::EntryIt Resources::CachedEntry(const std::string& key) {
    auto it = textures.find(key);
    if (it == textures.end()) return lru.end();
    // Splicing moves the node without copying it, so the iterators held by the map and by memos
    // stay valid. The frame mark set next shields the texture from dropping for the rest of this
    // frame.
    lru.splice(lru.begin(), lru, it->second);
    it->second->frame = frame;
    it->second->usedAt = now;
    return it->second;
}

TextureRef Resources::Cached(const std::string& key) {
    EntryIt e = CachedEntry(key);
    return e == lru.end() ? TextureRef{} : e->ref;
}

// Takes ownership of tex. The key must not be in the cache yet, or the older node would stay in
// the list with no map entry of its own; callers look it up first.
Resources::EntryIt Resources::StoreEntry(const std::string& key, SDL_Texture* tex, bool opaque) {
    Entry e;
    e.key = key;
    e.ref.texture = tex;
    e.ref.opaque = opaque;
    e.ref.serial = NewSerial();
    SDL_QueryTexture(tex, nullptr, nullptr, &e.ref.w, &e.ref.h);
    // Counted at four bytes a pixel: a 1024 x 512 texture is 2 MiB, so 24 of them fill the 48 MiB
    // budget. A frame that draws more than that exceeds it until a later store or trim.
    e.bytes = static_cast<size_t>(e.ref.w) * static_cast<size_t>(e.ref.h) * 4;
    e.frame = frame;
    e.usedAt = now;
    lru.push_front(e);
    textures[key] = lru.begin();
    textureBytes += e.bytes;
    // The oldest go first, but never one this frame draws (so never the one just stored).
    while (textureBytes > BUDGET && !lru.empty() && lru.back().frame != frame) DropOldest();
    return lru.begin();
}

TextureRef Resources::Store(const std::string& key, SDL_Texture* tex, bool opaque) {
    return StoreEntry(key, tex, opaque)->ref;
}

// Call this while the renderer still exists, because SDL frees a renderer's textures along with
// it.
void Resources::DropTextures() {
    stamp = NewSerial();
    for (Entry& e : lru) SDL_DestroyTexture(e.ref.texture);
    lru.clear();
    textures.clear();
    textureBytes = 0;
}

TextureRef Resources::SpriteTexture(SDL_Renderer* r, const std::string& name, int pw, int ph, SpriteMemo* memo) {
    UseRenderer(r);
    if (pw <= 0 || ph <= 0) return {};
    // The stamp is compared before the iterator is touched, since after a drop it may point at a
    // freed node. The size compared is the one asked for, not the one the art source picked.
    if (memo && memo->stamp == stamp && memo->w == pw && memo->h == ph && memo->name == name) {
        lru.splice(lru.begin(), lru, memo->entry);
        memo->entry->frame = frame;
        memo->entry->usedAt = now;
        return memo->entry->ref;
    }
    std::optional<ArtSource::Pick> pick = art->Choose(name, pw, ph);
    if (!pick) return {};
    std::string& key = keyBuffer;
    // The key carries the picked size, so requests that lead to the same pick share one texture:
    // "ace" picked at 64 x 96 is "s:ace:64x96". Callers must therefore read the size from the
    // result.
    key.assign("s:").append(name).push_back(':');
    AppendInt(key, pick->w);
    key.push_back('x');
    AppendInt(key, pick->h);
    EntryIt entry = CachedEntry(key);
    if (entry == lru.end()) {
        SDL_Surface* surf = art->Draw(name, *pick);
        if (!surf) return {};
        const bool opaque = Opaque(surf);
        SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
        SDL_FreeSurface(surf);
        if (!tex) return {};
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        entry = StoreEntry(key, tex, opaque);
    }
    if (memo) {
        memo->name = name;
        memo->w = pw;
        memo->h = ph;
        // Read only after storing, which may have dropped old textures and renewed the stamp; an
        // earlier copy would void this memo at once.
        memo->stamp = stamp;
        memo->entry = entry;
    }
    return entry->ref;
}

void Resources::UseRenderer(SDL_Renderer* r) {
    // Textures belong to the renderer that made them.
    if (r == textureOwner) return;
    DropTextures();
    textureOwner = r;
}

TextureRef Resources::WhiteTexture(SDL_Renderer* r) {
    UseRenderer(r);
    // This key has neither the "s:" nor the "t:" prefix, so no picture or label can collide with
    // it.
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

namespace {
// What a label's texture is made of, as the memo keeps it.
struct TextInputs {
    // Same order as the arrays in TextMemo, which are compared and copied element by element.
    int style[5];
    int gradientInts[7];
};

TextInputs InputsOf(const TextStyle& style, const TextGradient* g) {
    TextInputs in{{style.size, style.bold ? 1 : 0, style.wrapWidth, style.align, style.outline ? 1 : 0}, {}};
    if (!g) return in;
    const int colours[7] = {g->horizontal ? 1 : 0, g->start.r, g->start.g, g->start.b, g->end.r, g->end.g, g->end.b};
    std::copy(std::begin(colours), std::end(colours), in.gradientInts);
    return in;
}
}  // namespace

TextureRef Resources::TextTexture(SDL_Renderer* r, const TextStyle& style, const std::string& text,
                                  const TextGradient* g, TextMemo* memo) {
    UseRenderer(r);
    if (text.empty()) return {};
    const TextInputs in = InputsOf(style, g);
    // The gradient flag is compared by itself, because a label without one has zeros in
    // gradientInts, as a vertical black-to-black gradient would. The text comes last, after the
    // cheaper tests.
    if (memo && memo->stamp == stamp && memo->gradient == (g != nullptr) &&
        std::equal(std::begin(in.style), std::end(in.style), memo->style) &&
        (!g || (std::equal(std::begin(in.gradientInts), std::end(in.gradientInts), memo->gradientInts) &&
                memo->gradientOffset == g->offset)) &&
        memo->text == text) {
        lru.splice(lru.begin(), lru, memo->entry);
        memo->entry->frame = frame;
        memo->entry->usedAt = now;
        return memo->entry->ref;
    }
    EntryIt entry = TextEntry(r, style, text, g);
    if (entry == lru.end()) return {};
    if (memo) {
        memo->text = text;
        std::copy(std::begin(in.style), std::end(in.style), memo->style);
        memo->gradient = g != nullptr;
        std::copy(std::begin(in.gradientInts), std::end(in.gradientInts), memo->gradientInts);
        memo->gradientOffset = g ? g->offset : 0.0f;
        memo->stamp = stamp;
        memo->entry = entry;
    }
    return entry->ref;
}

Resources::EntryIt Resources::TextEntry(SDL_Renderer* r, const TextStyle& style, const std::string& text,
                                        const TextGradient* g) {
    // The shared buffer must not be rebuilt for another key before StoreEntry has copied it.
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
    // The text goes last, so colons in it cannot be taken for field separators: size 24, bold, no
    // wrap, alignment 1 and no outline make "t:24:1:0:1:0:Bank" for the text Bank.
    key += text;
    if (EntryIt cached = CachedEntry(key); cached != lru.end()) return cached;
    SDL_Surface* surf = TextRasterizer::Render(style, text);
    if (!surf) return lru.end();
    // The gradient is worked into the pixels before the upload, which is why its values are part
    // of the key.
    if (g) {
        Color start = g->start, end = g->end;
        if (g->horizontal) TextRasterizer::ApplyHorizontalGradient(surf, end, start);
        else TextRasterizer::ApplyVerticalGradient(surf, start, end);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(r, surf);
    SDL_FreeSurface(surf);
    if (!tex) return lru.end();
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return StoreEntry(key, tex, false);
}

}  // namespace engine
