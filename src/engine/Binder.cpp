/*
 * Copies values from a component's JSON layout entry into its C++ fields, with a Field overload
 * for each supported type. An overload gets its value through Get, and object paths then go
 * through Resolve. Gaps are recorded by Missing, both in the binder and in one list shared by all
 * binders, which grows until ClearProblems.
 */
#include "engine/Binder.h"

#include "engine/Log.h"

namespace engine {

namespace {
std::vector<std::string>& Collected() {
    static std::vector<std::string> all;
    return all;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
}  // namespace

// Keeps only a reference to the JSON, so the layout entry must outlive the binder.
Binder::Binder(const nlohmann::json& f, GameObject* s, GameObject* r, std::string w, TemplateFinder find)
    : fields(f), self(s), root(r), where(std::move(w)), findTemplate(find) {}

const std::vector<std::string>& Binder::AllProblems() { return Collected(); }
void Binder::ClearProblems() { Collected().clear(); }

void Binder::Missing(const char* name, const std::string& why) {
    std::string line = where + ": field '" + name + "' " + why;
    problems.push_back(line);
    Collected().push_back(line);
}

const nlohmann::json* Binder::Get(const char* name) {
    if (!fields.is_object() || !fields.contains(name)) {
        Missing(name, "is missing from the layout");
        return nullptr;
    }
    // The const operator[] may not be given an absent key, so contains has to be tested first.
    return &fields[name];
}

GameObject* Binder::Resolve(const std::string& path, const char* field) {
    if (path.empty() || path == ".") return self;
    GameObject* o = nullptr;
    if (path == "/") o = root;
    else if (path[0] == '/') o = root ? root->Find(path.substr(1)) : nullptr;
    else o = self ? self->Find(path) : nullptr;
    if (!o) Missing(field, "names '" + path + "', which is not in the layout");
    return o;
}

void Binder::Field(const char* name, GameObject*& out) {
    if (auto* j = Get(name)) {
        // An explicit null is accepted as it is: the pointer keeps its value and no problem is
        // noted.
        if (j->is_null()) return;
        if (j->is_string()) out = Resolve(j->get<std::string>(), name);
        else Missing(name, "should be an object path");
    }
}

void Binder::Field(const char* name, std::vector<GameObject*>& out) {
    if (auto* j = Get(name)) {
        if (!j->is_array()) return Missing(name, "should be a list of object paths");
        out.clear();
        // An entry that cannot be resolved stays in the list as nullptr, so the others keep their
        // index.
        for (auto& p : *j) out.push_back(p.is_string() ? Resolve(p.get<std::string>(), name) : nullptr);
    }
}

void Binder::Field(const char* name, Prefab& out) {
    if (auto* j = Get(name)) {
        if (!j->is_string()) return Missing(name, "should name a template layout");
        if (!findTemplate(j->get<std::string>(), out)) Missing(name, "names a template layout that does not exist");
    }
}

#define DADE_NUMBER_FIELD(T)                                          \
    void Binder::Field(const char* name, T& out) {                    \
        if (auto* j = Get(name)) {                                    \
            if (j->is_number() || j->is_boolean()) out = j->get<T>(); \
            else Missing(name, "should be a number");                 \
        }                                                             \
    }
// A fraction is cut off by the conversion: 2.7 read into an int gives 2.
DADE_NUMBER_FIELD(int)
DADE_NUMBER_FIELD(int64_t)
DADE_NUMBER_FIELD(float)
DADE_NUMBER_FIELD(bool)
#undef DADE_NUMBER_FIELD

void Binder::Field(const char* name, std::string& out) {
    if (auto* j = Get(name)) {
        if (j->is_string()) out = j->get<std::string>();
        else Missing(name, "should be a text");
    }
}

void Binder::Field(const char* name, std::vector<std::string>& out) {
    if (auto* j = Get(name)) {
        if (!j->is_array()) return Missing(name, "should be a list of texts");
        // Cleared only after the type check, so a value that is not a list leaves the old texts in
        // place.
        out.clear();
        for (auto& v : *j) out.push_back(v.is_string() ? v.get<std::string>() : std::string());
    }
}

void Binder::Field(const char* name, Vec2& out) {
    // The current value is the fallback, so a malformed pair changes nothing and is not recorded.
    if (auto* j = Get(name)) out = ParseVec2(*j, out);
}

void Binder::Field(const char* name, Color& out) {
    if (auto* j = Get(name)) out = ParseColor(*j, out);
}

Vec2 Binder::ParseVec2(const nlohmann::json& j, Vec2 fallback) {
    if (j.is_array() && j.size() >= 2 && j[0].is_number() && j[1].is_number())
        return {j[0].get<float>(), j[1].get<float>()};
    return fallback;
}

Color Binder::ParseColor(const nlohmann::json& j, Color fallback) {
    if (!j.is_string()) return fallback;
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return fallback;
    if (s[0] != '#') return fallback;
    // Joins two hex digits, the first worth 16 times the second: in "#FF8000", byte(3) reads "80"
    // as 8 * 16 + 0 = 128. Seven characters give an opaque colour; nine carry alpha in the last
    // two.
    auto byte = [&](int i) { return static_cast<uint8_t>(Hex(s[i]) * 16 + Hex(s[i + 1])); };
    Color c{byte(1), byte(3), byte(5), 255};
    if (s.size() == 9) c.a = byte(7);
    return c;
}

}  // namespace engine
