#pragma once
// What a layout reads from and writes to: rows with named values. The rows of
// a table are the usual target (TableRows); anything else that holds values
// per row, the live status for one, can stand in.
#include "codec/Layout.h"

#include <QString>

#include <functional>

namespace codec {

class RowTarget {
public:
    virtual ~RowTarget() = default;

    // Calls visit once per row with the row's key, positioned on that row while
    // visit runs. RowKey::Current visits the current row alone, with key 0.
    virtual void ForEachRow(RowKey key, const std::function<void(int key)> &visit) = 0;

    // A read brackets each row's assignments: any failure cancels the row.
    virtual void BeginEdit() = 0;
    virtual void Post() = 0;
    virtual void Cancel() = 0;

    // The current row's value of a field. A Boolean gives 0 or 1; a text that
    // is asked as a number must be a whole number (codec::CodecError otherwise).
    virtual qint64 Number(const char *field) = 0;
    virtual QString Text(const char *field) = 0;
    // Assignments run whatever rules the target attaches to the field.
    virtual void SetNumber(const char *field, qint64 value) = 0;
    virtual void SetText(const char *field, const QString &value) = 0;
    // The most characters the field keeps; 0 for no limit.
    virtual int TextSize(const char *field) = 0;
};

} // namespace codec
