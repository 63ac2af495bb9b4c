#pragma once

// The full-screen advertisement the native side may show when the player leaves the lobby.
// Nothing in the game switches it on.
class MyAdvertisement {
public:
    static constexpr bool isShow = false;
    static void ShowFullWhenExit();
};
