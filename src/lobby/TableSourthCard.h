#pragma once
#include <cstdint>

#include "frame/Table.h"

namespace engine {
class Binder;
class Text;
}  // namespace engine

// A table tile of the second lobby layout: one amount that is both the stake and the gold
// needed to sit down. The tile itself is the button.
class TableSourthCard : public Table {
public:
    engine::Text* txtCountPlayer = nullptr;
    engine::Text* txtGoldEnterTable = nullptr;

    void SetTableInfo(int32_t _tableId, int64_t _goldEnterTable) override;
    void OnTableClick();
    void Init();

    void Bind(engine::Binder& b) override;
    void Start() override;

private:
    bool initialised = false;
};
