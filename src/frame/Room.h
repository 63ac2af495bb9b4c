#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "frame/IRoom.h"

namespace engine {
class GameObject;
}

// The record behind a room tile of the lobby (and the Tài Xỉu room): its tables come from the
// layout.
class Room : public engine::Component, public IRoom {
public:
    int32_t roomId = 0;
    std::string roomName;
    int64_t goldEnter = 0;
    std::vector<engine::GameObject*> listTable;

    int32_t RoomId() const override { return roomId; }
    void RoomId(int32_t value) override { roomId = value; }
    const std::string& RoomName() const override { return roomName; }
    void RoomName(const std::string& value) override { roomName = value; }
    int64_t GoldEnter() const override { return goldEnter; }
    void GoldEnter(int64_t value) override { goldEnter = value; }

    void SetRoomInfo(int32_t _roomId, const std::string& _roomName, int64_t _goldEnter);

    void Bind(engine::Binder& b) override;
};
