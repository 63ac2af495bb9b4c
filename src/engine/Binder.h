#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Prefab;

// Finds the template layout a field names and hands it out; false when no layout has the name.
// The layouts give it to the binder, as the templates are theirs.
using TemplateFinder = bool (*)(const std::string& layoutName, Prefab& out);

// Fills a component's fields from its layout entry, by field name. Object fields are paths
// below the component's object ("Seats/Seat0"; "." is the object itself, "/Top/Bar" starts at
// the layout's root); component fields take that object's component of
// the field's type. A field the layout lacks is noted, so a test can report every gap with
// the layout's and the field's names; at play time it simply stays as it was.
class Binder {
public:
    Binder(const nlohmann::json& fields, GameObject* self, GameObject* layoutRoot, std::string where,
           TemplateFinder findTemplate);

    void Field(const char* name, GameObject*& out);
    void Field(const char* name, std::vector<GameObject*>& out);
    void Field(const char* name, Prefab& out);
    void Field(const char* name, int& out);
    void Field(const char* name, int64_t& out);
    void Field(const char* name, float& out);
    void Field(const char* name, bool& out);
    void Field(const char* name, std::string& out);
    void Field(const char* name, std::vector<std::string>& out);
    void Field(const char* name, Vec2& out);
    void Field(const char* name, Color& out);
    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    void Field(const char* name, T*& out) {
        GameObject* obj = nullptr;
        Field(name, obj);
        if (obj) {
            out = obj->GetComponent<T>();
            if (!out) Missing(name, "has no component of the field's type");
        }
    }
    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    void Field(const char* name, std::vector<T*>& out) {
        std::vector<GameObject*> objs;
        Field(name, objs);
        if (objs.empty()) return;
        out.clear();
        for (GameObject* o : objs) out.push_back(o ? o->GetComponent<T>() : nullptr);
    }
    // A field that a layout may leave out without it being a gap.
    template <class T>
    void Optional(const char* name, T& out) {
        if (fields.contains(name)) Field(name, out);
    }

    const std::vector<std::string>& Problems() const { return problems; }
    static const std::vector<std::string>& AllProblems();
    static void ClearProblems();

    static Color ParseColor(const nlohmann::json& j, Color fallback = {});
    static Vec2 ParseVec2(const nlohmann::json& j, Vec2 fallback = {});

private:
    const nlohmann::json* Get(const char* name);
    GameObject* Resolve(const std::string& path, const char* field);
    void Missing(const char* name, const std::string& why);

    const nlohmann::json& fields;
    GameObject* self;
    GameObject* root;
    std::string where;
    TemplateFinder findTemplate;
    std::vector<std::string> problems;
};

}  // namespace engine
