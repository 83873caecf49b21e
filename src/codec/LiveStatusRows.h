#pragma once
// The live status and the panel identity as a layout's target, so the status
// image is decoded by the same engine as the programming sections. Rows are
// the numbered things of the image (inputs, outputs, 868 MHz devices); the
// panel-wide values are its current row.
#include "codec/RowTarget.h"

struct LiveStatus;
struct SystemType;

namespace codec {

class LiveStatusRows : public RowTarget {
public:
    // The most rows any part of the image numbers: the 868 MHz devices.
    static constexpr int MaxRows = 128;

    LiveStatusRows(LiveStatus &live, SystemType &system);

    void ForEachRow(RowKey key, const std::function<void(int key)> &visit) override;
    // Nothing to bracket: the values are plain data.
    void BeginEdit() override {}
    void Post() override {}
    void Cancel() override {}
    qint64 Number(const char *field) override;
    QString Text(const char *field) override;
    void SetNumber(const char *field, qint64 value) override;
    void SetText(const char *field, const QString &value) override;
    int TextSize(const char *) override { return 0; }

private:
    LiveStatus &m_live;
    SystemType &m_system;
    int m_row = 0; // 1-based while a walk visits numbered rows
};

} // namespace codec
