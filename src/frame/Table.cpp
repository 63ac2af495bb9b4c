/*
 * Stores a table's number and entry gold through one overridable call.
 */
#include "frame/Table.h"

void Table::SetTableInfo(int32_t _tableId, int64_t _goldEnterTable) {
    tableId = _tableId;
    goldEnterTable = _goldEnterTable;
}
