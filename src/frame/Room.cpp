/*
 * Fills a room's record in one call and binds its table list as optional.
 */
#include "frame/Room.h"

#include "engine/Binder.h"

void Room::SetRoomInfo(int32_t _roomId, const std::string& _roomName, int64_t _goldEnter) {
    roomId = _roomId;
    roomName = _roomName;
    goldEnter = _goldEnter;
}

void Room::Bind(engine::Binder& b) { b.Optional("listTable", listTable); }
