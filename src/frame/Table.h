#pragma once
#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "frame/ITable.h"

// The record behind a table tile of the lobby: what it costs to sit down, the bet, and what a
// click on the tile does. The lobby's tiles derive it.
class Table : public engine::Component, public ITable {
public:
    int64_t goldEnterTable = 0;
    int32_t tableId = 0;
    int64_t goldCuoc = 0;
    std::function<void()> _clickCallback;

    int32_t TableId() const override { return tableId; }
    void TableId(int32_t value) override { tableId = value; }
    int64_t GoldEnterTable() const override { return goldEnterTable; }
    void GoldEnterTable(int64_t value) override { goldEnterTable = value; }
    int64_t GoldCuoc() const override { return goldCuoc; }
    void GoldCuoc(int64_t value) override { goldCuoc = value; }

    // Sets the number and the sit-down gold; the bet stays as it was.
    virtual void SetTableInfo(int32_t _tableId, int64_t _goldEnterTable);
};
