#pragma once
#include "frame/Room.h"

// The Tài Xỉu room: one open table, nothing of its own beyond the room record.
class RoomTaiXiu : public Room {};
