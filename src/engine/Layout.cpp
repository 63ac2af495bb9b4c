/*
 * Turns layout JSON into trees of game objects. Load reads and parses a file, folds in its phone
 * variant and caches the result as a shared read-only node. BuildNode walks a node through
 * BuildObject, which creates objects and components and queues the fields still to be bound; the
 * queue runs once the whole tree exists, and only then does the tree join its parent. Component
 * factories and the text resolver must be installed before a layout that needs them is built.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/AssetFile.h"
#include "engine/AudioSource.h"
#include "engine/Binder.h"
#include "engine/Button.h"
#include "engine/EngineServices.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/TriggerArea.h"

namespace engine {

using nlohmann::json;

namespace {

// Failed loads are kept here too, as null nodes, so a missing or malformed file is read and logged
// once and then stays missing until ClearCache.
std::map<std::string, std::shared_ptr<const LayoutNode>>& Cache() {
    static std::map<std::string, std::shared_ptr<const LayoutNode>> cache;
    return cache;
}

std::string LayoutDir() {
    EngineServices* engine = EngineServices::Running();
    std::string base = engine ? engine->GetResources().AssetDir() : std::string(DADE_ASSET_DIR);
    return base + "/layouts";
}

// A layout written by hand may hold any type anywhere: a field of the wrong type keeps its
// default, with one line, instead of stopping the game.
const json* Member(const json& j, const char* key) {
    // Any value that is not an object answers as if the key were absent, so callers need not check
    // first.
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

template <class T, class Check>
T Typed(const json& j, const char* key, T fallback, Check isType) {
    const json* v = Member(j, key);
    if (v == nullptr) return fallback;
    // An explicit JSON null is present but fails the check, so it gives the fallback too. The line
    // names only the key, so LogOnce reports it once for all layouts.
    if (!isType(*v)) {
        LogOnce(std::string("Layout field '") + key + "' has the wrong type; its default is used");
        return fallback;
    }
    return v->get<T>();
}

std::string Value(const json& j, const char* key, const char* fallback) {
    return Typed<std::string>(j, key, fallback, [](const json& v) { return v.is_string(); });
}
bool Value(const json& j, const char* key, bool fallback) {
    return Typed<bool>(j, key, fallback, [](const json& v) { return v.is_boolean(); });
}
float Value(const json& j, const char* key, float fallback) {
    return Typed<float>(j, key, fallback, [](const json& v) { return v.is_number(); });
}
int Value(const json& j, const char* key, int fallback) {
    // Whole numbers pass as they are; a fraction is cut toward zero, so 26.7 gives 26. The bound
    // of 1e9 keeps a float inside the range of int, since converting one beyond it is undefined.
    return Typed<int>(j, key, fallback, [](const json& v) {
        return v.is_number_integer() || (v.is_number_float() && std::abs(v.get<double>()) < 1e9);
    });
}
json Value(const json& j, const char* key, const json& fallback) {
    const json* v = Member(j, key);
    return v != nullptr ? *v : fallback;
}

// Callers test this before get<float>, which throws on a value that is not a number.
bool AllNumbers(const json& a) {
    return std::all_of(a.begin(), a.end(), [](const json& v) { return v.is_number(); });
}

TextAlign ParseAlign(const std::string& s) {
    static const std::map<std::string, TextAlign> names = {
        {"topleft", TextAlign::TopLeft},        {"top", TextAlign::Top},
        {"topright", TextAlign::TopRight},      {"left", TextAlign::Left},
        {"center", TextAlign::Center},          {"right", TextAlign::Right},
        {"bottomleft", TextAlign::BottomLeft},  {"bottom", TextAlign::Bottom},
        {"bottomright", TextAlign::BottomRight}};
    auto it = names.find(s);
    return it == names.end() ? TextAlign::Center : it->second;
}

// Four numbers are read as min x, min y, max x, max y, with y growing upward: [0, 1, 1, 1] equals
// "topstretch". An unknown preset or a malformed array leaves the anchors as they were.
void ApplyAnchor(GameObject& o, const json& a) {
    if (a.is_array() && a.size() == 4 && AllNumbers(a)) {
        o.anchorMin = {a[0].get<float>(), a[1].get<float>()};
        o.anchorMax = {a[2].get<float>(), a[3].get<float>()};
        return;
    }
    if (!a.is_string()) return;
    static const std::map<std::string, std::pair<Vec2, Vec2>> presets = {{"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
                                                                         {"stretch", {{0, 0}, {1, 1}}},
                                                                         {"top", {{0.5f, 1}, {0.5f, 1}}},
                                                                         {"bottom", {{0.5f, 0}, {0.5f, 0}}},
                                                                         {"left", {{0, 0.5f}, {0, 0.5f}}},
                                                                         {"right", {{1, 0.5f}, {1, 0.5f}}},
                                                                         {"topleft", {{0, 1}, {0, 1}}},
                                                                         {"topright", {{1, 1}, {1, 1}}},
                                                                         {"bottomleft", {{0, 0}, {0, 0}}},
                                                                         {"bottomright", {{1, 0}, {1, 0}}},
                                                                         {"topstretch", {{0, 1}, {1, 1}}},
                                                                         {"bottomstretch", {{0, 0}, {1, 0}}},
                                                                         {"leftstretch", {{0, 0}, {0, 1}}},
                                                                         {"rightstretch", {{1, 0}, {1, 1}}}};
    auto it = presets.find(a.get<std::string>());
    if (it != presets.end()) {
        o.anchorMin = it->second.first;
        o.anchorMax = it->second.second;
    }
}

// Touches only what the node states, because the object may come from a prefab whose own
// rectangle, name and active state must survive where this node is silent.
void ApplyRect(GameObject& o, const json& j) {
    if (j.contains("anchor")) ApplyAnchor(o, j["anchor"]);
    if (j.contains("pivot")) o.pivot = Binder::ParseVec2(j["pivot"], o.pivot);
    if (j.contains("pos")) o.anchoredPosition = Binder::ParseVec2(j["pos"], o.anchoredPosition);
    if (j.contains("size")) o.sizeDelta = Binder::ParseVec2(j["size"], o.sizeDelta);
    if (j.contains("scale")) {
        Vec2 s = Binder::ParseVec2(j["scale"], {1, 1});
        o.localScale = {s.x, s.y, 1};
    }
    if (j.contains("rot")) {
        const json& r = j["rot"];
        if (r.is_number()) o.localEuler.z = r.get<float>();
        else if (r.is_array() && r.size() == 3 && AllNumbers(r))
            o.localEuler = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>()};
    }
    if (j.contains("name") && j["name"].is_string()) o.name = j["name"].get<std::string>();
    if (j.contains("active") && j["active"].is_boolean()) o.SetActive(j["active"].get<bool>());
}

void AddImage(GameObject& o, const json& j) {
    auto* img = o.AddComponent<Image>();
    img->sprite = Value(j, "sprite", "");
    img->color = Binder::ParseColor(Value(j, "color", json()), img->color);
    img->fillAmount = Value(j, "fill", 1.0f);
    std::string m = Value(j, "fillMethod", "none");
    img->fillMethod = m == "horizontal" ? FillMethod::Horizontal
                      : m == "vertical" ? FillMethod::Vertical
                      : m == "radial"   ? FillMethod::Radial360
                                        : FillMethod::None;
    img->fillClockwise = Value(j, "clockwise", true);
    img->preserveAspect = Value(j, "preserveAspect", false);
    img->slice = Value(j, "slice", 0.0f);
    img->raycastTarget = Value(j, "raycast", true);
}

// A string key wins over value and is resolved once, here, into plain text; with no resolver
// installed the text is empty. An entry that is a bare string also gives an empty text.
void AddText(GameObject& o, const json& j) {
    auto* t = o.AddComponent<Text>();
    if (j.contains("key") && j["key"].is_string()) {
        auto& resolve = Layout::TextResolver();
        t->text = resolve ? resolve(j["key"].get<std::string>()) : std::string();
    } else {
        t->text = Value(j, "value", "");
    }
    t->fontSize = std::clamp(Value(j, "size", 26), 1, 400);  // a typo must not ask for a giant glyph atlas
    t->bold = Value(j, "bold", false);
    t->color = Binder::ParseColor(Value(j, "color", json()), Color{255, 246, 224, 255});
    t->align = ParseAlign(Value(j, "align", "center"));
    t->wrap = Value(j, "wrap", false);
    t->shrinkToFit = Value(j, "shrink", true);
    t->outline = Value(j, "outline", false);
    t->raycastTarget = Value(j, "raycast", false);
    if (j.contains("gradient")) {
        const json& g = j["gradient"];
        TextGradient tg;
        tg.horizontal = Value(g, "horizontal", false);
        tg.start = Binder::ParseColor(Value(g, "start", json()), tg.start);
        tg.end = Binder::ParseColor(Value(g, "end", json()), tg.end);
        tg.offset = Value(g, "offset", 0.0f);
        t->gradient = tg;
    }
}

AudioSource* AddAudio(GameObject& o, const json& j) {
    auto* a = o.AddComponent<AudioSource>();
    a->clip = Value(j, "clip", "");
    a->loop = Value(j, "loop", false);
    a->playOnAwake = Value(j, "playOnAwake", false);
    a->isMusic = Value(j, "music", false);
    return a;
}

// A component waiting for its fields. The fields pointer leads into the layout's JSON or to a
// static empty object, so the document must outlive the queue.
struct PendingBind {
    Component* component;
    const json* fields;
    std::string where;
};

GameObject* BuildObject(const std::shared_ptr<const LayoutNode>& doc, const json& j, GameObject* parent,
                        std::vector<PendingBind>& binds, int depth);

GameObject* BuildChildren(const std::shared_ptr<const LayoutNode>& doc, const json& j, GameObject* obj,
                          std::vector<PendingBind>& binds, int depth) {
    if (j.contains("children") && j["children"].is_array())
        for (const json& c : j["children"]) BuildObject(doc, c, obj, binds, depth + 1);
    return obj;
}

GameObject* BuildObject(const std::shared_ptr<const LayoutNode>& doc, const json& j, GameObject* parent,
                        std::vector<PendingBind>& binds, int depth) {
    // The root has depth 0, so nodes more than 64 levels below it are dropped with their subtrees.
    // Entries that are not objects are dropped as well.
    if (!j.is_object() || depth > 64) return nullptr;
    GameObject* obj = nullptr;
    std::unique_ptr<GameObject> owned;
    if (j.contains("prefab") && j["prefab"].is_string()) {
        // Another layout built in place, with this node's name and rectangle over it.
        Prefab p = Prefab::Named(j["prefab"].get<std::string>());
        if (!p) return nullptr;
        // Instantiate runs BuildNode for the template, so its components are already bound, with
        // paths starting at the template's root, before this node's overrides are applied.
        obj = p.Instantiate(nullptr);
        owned.reset(obj);
    } else {
        owned = std::make_unique<GameObject>(Value(j, "name", "GameObject"));
        obj = owned.get();
        // Keeps this node's JSON, subtree included, for Clone. It is a copy, so it stays usable
        // after the cache is cleared.
        obj->source = std::make_shared<LayoutNode>(LayoutNode{j, doc->layoutName});
    }
    ApplyRect(*obj, j);
    if (j.contains("image")) AddImage(*obj, j["image"]);
    if (j.contains("text")) AddText(*obj, j["text"]);
    AudioSource* clickSound = nullptr;
    if (j.contains("audio")) clickSound = AddAudio(*obj, j["audio"]);
    if (j.contains("button")) {
        auto* b = obj->AddComponent<Button>();
        const json& bj = j["button"];
        // One source serves both entries: with audio clip "a" and button sound "b", the button
        // gets the audio entry's source, whose clip becomes "b". With neither, clickSound is null.
        if (bj.is_object() && bj.contains("sound") && bj["sound"].is_string()) {
            clickSound = clickSound ? clickSound : obj->AddComponent<AudioSource>();
            clickSound->clip = bj["sound"].get<std::string>();
        }
        b->clickSound = clickSound;
    }
    if (j.contains("scroll")) obj->AddComponent<ScrollView>()->clip = true;
    auto addBound = [&](Component* c, const json& fields, const std::string& type) {
        // Takes the address of fields, so callers must pass a reference into the document or to a
        // static, never to a temporary.
        binds.push_back({c, &fields, doc->layoutName + ": " + obj->name + " (" + type + ")"});
    };
    static const json noFields = json::object();
    if (j.contains("trigger")) {
        auto* area = obj->AddComponent<TriggerArea>();
        if (j["trigger"].is_object()) addBound(area, j["trigger"], "TriggerArea");
    }
    if (j.contains("probe")) {
        auto* probe = obj->AddComponent<TriggerProbe>();
        if (j["probe"].is_object()) addBound(probe, j["probe"], "TriggerProbe");
    }
    if (j.contains("input")) addBound(obj->AddComponent<InputField>(), j["input"], "InputField");
    if (j.contains("toggle")) addBound(obj->AddComponent<Toggle>(), j["toggle"], "Toggle");
    if (j.contains("slider")) addBound(obj->AddComponent<Slider>(), j["slider"], "Slider");
    if (j.contains("scroll") && j["scroll"].is_object())
        addBound(obj->GetComponent<ScrollView>(), j["scroll"], "ScrollView");
    // Children come before the "components" list, so the components in that list are queued, and
    // later bound, after those queued by the node's descendants.
    BuildChildren(doc, j, obj, binds, depth);
    if (j.contains("components") && j["components"].is_array()) {
        for (const json& cj : j["components"]) {
            std::string type = Value(cj, "type", "");
            std::unique_ptr<Component> c = Layout::CreateComponent(type);
            if (!c) {
                LogOnce("Layout '" + doc->layoutName + "': unknown component type '" + type + "'");
                continue;
            }
            Component* raw = c.get();
            obj->AttachComponent(std::move(c), Layout::HasEmptyUpdate(type));
            // Both branches are const json lvalues, so the conditional yields a reference and
            // copies nothing; a branch of another type would create a temporary and leave a
            // dangling pointer in the queue.
            addBound(raw, cj.contains("fields") ? cj["fields"] : noFields, type);
        }
    }
    if (parent) parent->AddChild(std::move(owned));
    else owned.release();
    return obj;
}

}  // namespace

// A static inside the function exists from its first use, so a type can be registered during
// static initialisation whatever the order of source files.
std::map<std::string, Layout::Factory>& Layout::Factories() {
    static std::map<std::string, Factory> f;
    return f;
}

std::map<std::string, bool>& Layout::IdleTypes() {
    static std::map<std::string, bool> idle;
    return idle;
}

bool Layout::HasComponentType(const std::string& type) { return Factories().count(type) > 0; }

bool Layout::HasEmptyUpdate(const std::string& type) {
    auto it = IdleTypes().find(type);
    return it != IdleTypes().end() && it->second;
}

std::unique_ptr<Component> Layout::CreateComponent(const std::string& type) {
    auto it = Factories().find(type);
    return it == Factories().end() ? nullptr : it->second();
}

std::function<std::string(const std::string&)>& Layout::TextResolver() {
    static std::function<std::string(const std::string&)> r;
    return r;
}

namespace {
// A node may carry a "phone" object: on a phone's screen its members replace the node's own
// (objects merged member by member, components one by one in their order, so a variant may
// change one field); elsewhere it is left out. One file holds both arrangements.
void ResolvePhoneVariant(json& node, bool phone, int depth = 0) {
    if (!node.is_object() || depth > 64) return;
    if (auto it = node.find("phone"); it != node.end()) {
        // Moved out first because the erase destroys the member. The erase happens on any screen,
        // so the node keeps no phone member.
        json variant = std::move(*it);
        node.erase(it);
        if (phone && !variant.is_object()) LogOnce("Layout field 'phone' is not an object; it is left out");
        if (phone && variant.is_object()) {
            // merge_patch replaces arrays whole, so components are merged here by position. To
            // change only the second entry, a variant lists {} and then the patch. Entries past
            // the node's own count are ignored.
            auto mine = node.find("components");
            auto theirs = variant.find("components");
            if (mine != node.end() && mine->is_array() && theirs != variant.end() && theirs->is_array()) {
                for (size_t i = 0; i < theirs->size() && i < mine->size(); ++i) (*mine)[i].merge_patch((*theirs)[i]);
                // Removed so the merge below does not overwrite the patched list with the
                // variant's partial one.
                variant.erase(theirs);
            }
            // A null member in the variant deletes the node's member; arrays such as size or
            // children are replaced whole.
            node.merge_patch(variant);
        }
    }
    // Runs after the merge, so children brought in by the variant are resolved too.
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (json& kid : *kids) ResolvePhoneVariant(kid, phone, depth + 1);
}

// How a component's field that names a template finds it.
bool FindTemplate(const std::string& layoutName, Prefab& out) {
    out = Prefab::Named(layoutName);
    return static_cast<bool>(out);
}
}  // namespace

std::shared_ptr<const LayoutNode> Layout::Load(const std::string& name) {
    auto& cache = Cache();
    const EngineServices* engine = EngineServices::Running();
    const bool phone = engine && engine->PhoneScreen();
    // Each kind of screen has its own entry, such as "shop" and "shop#phone", because the variant
    // is resolved before caching and the two trees may differ.
    auto it = cache.find(phone ? name + "#phone" : name);
    if (it != cache.end()) return it->second;
    std::shared_ptr<const LayoutNode> node;
    std::string path = LayoutDir() + "/" + name + ".json";
    // A name containing ".." is not read and is handled as missing, so it cannot climb out of the
    // layouts folder by parent steps.
    const std::optional<std::string> text =
        name.find("..") == std::string::npos ? AssetFile::Read(path) : std::optional<std::string>();
    if (!text) {
        Log("Missing layout '" + name + "' (" + path + ")");
    } else {
        json j = json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            Log("Layout '" + name + "' is not valid JSON; it is left out");
        } else {
            // This is the last change to the tree: once cached it is shared by later builds, whose
            // queued fields point into it.
            ResolvePhoneVariant(j, phone);
            node = std::make_shared<LayoutNode>(LayoutNode{std::move(j), name});
        }
    }
    cache[phone ? name + "#phone" : name] = node;
    return node;
}

// Lists files directly in the folder, sorted because directory order is unspecified. A folder that
// cannot be opened gives an empty list.
std::vector<std::string> Layout::AvailableLayouts() {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(LayoutDir(), ec))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Works in two passes: the objects are all made before the first Bind, so a field can refer to an
// object that appears later in the layout.
GameObject* Layout::BuildNode(const std::shared_ptr<const LayoutNode>& node, GameObject* parent) {
    if (!node) return nullptr;
    std::vector<PendingBind> binds;
    // Build detached, bind, and only then attach, so Awake sees bound fields.
    GameObject* obj = BuildObject(node, node->json, nullptr, binds, 0);
    if (!obj) return nullptr;
    // Holds the detached tree so that an exception from Bind frees it.
    std::unique_ptr<GameObject> owned(obj);
    for (auto& b : binds) {
        // Paths are relative to the component's object; a leading "/" starts at the layout's root.
        Binder binder(*b.fields, b.component->gameObject, obj, b.where, FindTemplate);
        b.component->Bind(binder);
    }
    // With a parent, ownership passes to it; without one, the returned pointer is the caller's to
    // attach or delete.
    if (parent) return parent->AddChild(std::move(owned));
    return owned.release();
}

GameObject* Layout::Build(const std::string& name, GameObject* parent) { return BuildNode(Load(name), parent); }

// Builds again from the JSON kept in source and reads nothing from the original's present state,
// so changes made to it since are not copied.
GameObject* Layout::Clone(const GameObject* original, GameObject* parent) {
    if (!original || !original->source) {
        Log("Cannot copy an object that was not built from a layout");
        return nullptr;
    }
    GameObject* copy = BuildNode(original->source, parent);
    return copy;
}

void Layout::ClearCache() { Cache().clear(); }

Prefab Prefab::Named(const std::string& layoutName) { return Prefab(Layout::Load(layoutName)); }

GameObject* Prefab::Instantiate(GameObject* parent) const { return Layout::BuildNode(node, parent); }

}  // namespace engine
