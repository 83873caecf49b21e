/*
 * Turns one frame into readable trace lines and decides whether its DATA must appear as stars. The
 * masking decision reads the frame's own header bytes, while the listing only obeys a flag, so a
 * caller that knows more about the request can hide more than the header would. No state is kept
 * between calls.
 */
#include "link/FrameTrace.h"

#include "link/PanelFrame.h"

namespace {

QString hex2(std::uint8_t b)
{
    return QStringLiteral("%1").arg(unsigned(b), 2, 16, QLatin1Char('0')).toUpper();
}

QString byteLine(const char *label, int index, std::uint8_t b, const char *asciiLabel, bool masked)
{
    QString line = QString::fromLatin1(label) + QString::number(index) + QStringLiteral("]   ")
        + QStringLiteral("Hex:  ");
    if (masked)
        return line + QStringLiteral("**       Dec:  ***") + QString::fromLatin1(asciiLabel) + QLatin1Char('*');
    return line + hex2(b) + QStringLiteral("       Dec:  ") + QString::number(b) + QString::fromLatin1(asciiLabel)
        + QChar(char16_t(b));
}

const char *label(int i)
{
    switch (i) {
    case 0: return "STX:                Array[";
    case 1: return "ADDRESS:       Array[";
    case 2: return "DATALENGTH: Array[";
    case 3: return "COMMAND1:   Array[";
    case 4: return "COMMAND2:   Array[";
    default: return "DATA:              Array[";
    }
}

} // namespace

QStringList FrameTraceLines(std::span<const std::uint8_t> frame, int colore, bool maskData)
{
    const int len = int(frame.size());
    if (len <= 0)
        return {QStringLiteral("---------- No byte receive ------------")};
    QStringList lines;
    if (colore == TraceSent)
        lines << QStringLiteral("------------------------------- TX ----------------------------------");
    else if (colore == TraceReceived)
        lines << QStringLiteral("------------------------------- RX ----------------------------------");
    // The last two bytes are left to the CHKSUM and ENDTX lines below. For an 8-byte frame the
    // loop lists 0 to 5, then 6 is CHKSUM and 7 is ENDTX. Labels go by position, not content, so a
    // lone stray byte is listed as ENDTX whatever its value.
    for (int i = 0; i <= len - 3; ++i)
        lines << byteLine(label(i), i, frame[i], i == 0 ? "         ascii: " : "         asci: ",
                          maskData && i >= panelframe::OffsetData);
    if (len >= 2)
        lines << byteLine("CHKSUM:         Array[", len - 2, frame[len - 2], "         asci: ", false);
    lines << byteLine("ENDTX:            Array[", len - 1, frame[len - 1], "         asci: ", false);
    lines << QStringLiteral("------  byte: ") + QString::number(len) + QStringLiteral("--------");
    return lines;
}

bool TraceHidesBlock(int section, int part)
{
    switch (section) {
    case 0:
    case 28: return true;
    case 51: return part == 0 || part == 6;
    case 53: return part == 2;
    default: return false;
    }
}

bool FrameTraceMasksData(std::span<const std::uint8_t> frame, int colore)
{
    // Without COMMAND2 the section is unknown; a frame this short has no byte at the DATA offset
    // either, so nothing needs hiding.
    if (frame.size() <= std::size_t(panelframe::OffsetCommand2))
        return false;
    const int section = frame[panelframe::OffsetCommand2];
    if (section == 0 && colore != TraceSent)
        return false;
    // The write bit is removed first, so reads and writes of a block are hidden alike: COMMAND1
    // 0x86 in section 51 gives part 6.
    return TraceHidesBlock(section, frame[panelframe::OffsetCommand1] & ~panelframe::WriteBit);
}

QString ChecksumTraceLine(std::span<const std::uint8_t> received)
{
    return QStringLiteral("CHKSUM Calcolato: ") + hex2(CalchekByte(received, int(received.size())));
}
