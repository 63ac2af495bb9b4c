#pragma once
#include <cstdint>

// A table of the lobby: its number, the gold needed to sit down and its bet.
class ITable {
public:
    virtual ~ITable() = default;
    virtual int32_t TableId() const = 0;
    virtual void TableId(int32_t value) = 0;
    virtual int64_t GoldEnterTable() const = 0;
    virtual void GoldEnterTable(int64_t value) = 0;
    virtual int64_t GoldCuoc() const = 0;
    virtual void GoldCuoc(int64_t value) = 0;
};
