#pragma once

namespace engine {
class Resources;
}

// The betting tables load their chips by value ("10" … "1000000") and their dice by face
// ("1" … "6"); these are the names of our chip and dice pictures.
class BettingArt {
public:
    static void Register(engine::Resources& resources);
};
