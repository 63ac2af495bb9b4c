#pragma once
#include <cstdint>
#include <string>

// A room of the lobby: its number, name and the gold it takes to enter.
class IRoom {
public:
    virtual ~IRoom() = default;
    virtual int32_t RoomId() const = 0;
    virtual void RoomId(int32_t value) = 0;
    virtual const std::string& RoomName() const = 0;
    virtual void RoomName(const std::string& value) = 0;
    virtual int64_t GoldEnter() const = 0;
    virtual void GoldEnter(int64_t value) = 0;
};
