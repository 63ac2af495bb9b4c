#pragma once

namespace engine {

class Scene;

// What an object asks of the scene that holds it: whether that scene runs, and which scene it
// is. A Scene answers, so the object tree knows the scenes that hold it by this alone.
class ObjectOwner {
public:
    virtual bool IsLive() const = 0;
    virtual Scene* AsScene() = 0;

protected:
    ~ObjectOwner() = default;
};

}  // namespace engine
