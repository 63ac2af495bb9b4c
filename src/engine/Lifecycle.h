#pragma once

namespace engine {

class GameObject;
class Component;

// Hooks between the object tree and the engine's services (implemented by Engine).
void ScheduleDestroy(GameObject* obj);    // destroy at the end of this step
void KeepAcrossScenes(GameObject* root);  // move a root object to the persistent scene
void NotifyDestroyed(GameObject* obj);    // tweens on it die with it
void NotifyDestroyed(Component* c);       // its timed steps are cancelled

}  // namespace engine
