#pragma once

// The native Vungle service, reached through the host activity.
class VungleControl {
public:
    static void Create();
    static void show();
    static bool IsReady();
};
