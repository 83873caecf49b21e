#pragma once
// Collects the editor's text data as it is declared, in order.
#include "model/Captions.h"

#include <initializer_list>
#include <span>
#include <vector>

struct StoredCaption {
    CaptionEntry entry;
    // Titled "FECHA", the date separator and "HORA" at walk time.
    bool dateTimeTitle = false;
};

class CaptionSink {
public:
    explicit CaptionSink(std::vector<StoredCaption> &out) : m_out(out) {}

    void caption(QStringView name, QStringView text);
    void hint(QStringView name, QStringView text);
    void text(QStringView name, QStringView text);
    void tab(QStringView pageControl, int index, QStringView text);
    void column(QStringView grid, int index, QStringView dataSource, QStringView field, QStringView title);
    void dateTimeColumn(QStringView grid, int index, QStringView dataSource, QStringView field);
    // Width of columns first..last: pixelsPerChar times the length of each title set so far.
    void columnWidthsFromTitles(QStringView grid, int first, int last, int pixelsPerChar);
    void items(QStringView name, std::span<const QStringView> items);
    void items(QStringView name, QStringView dataSource, QStringView field, std::span<const QStringView> items);
    void items(QStringView name, QStringView dataSource, QStringView field, std::initializer_list<QStringView> items);
    void items(QStringView name, QStringView dataSource, QStringView field, const QStringList &items);
    void itemIndex(QStringView name, int index);
    void selectFieldValue(QStringView name, QStringView dataSource, QStringView field);

private:
    CaptionEntry &add(QStringView name, CaptionKind kind);
    std::vector<StoredCaption> &m_out;
};

namespace captionsdata {
void spanishCaptions(CaptionSink &s);
void designTexts(CaptionSink &s);
extern const QStringView objectNames[];
extern const int objectNameCount;
} // namespace captionsdata
