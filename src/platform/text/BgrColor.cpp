/*
 * Converts between separate red, green and blue values and one number with red in the low byte;
 * parse ends in fromValue and format starts from toValue.
 */
#include "platform/text/BgrColor.h"

#include <QString>

namespace text {

std::optional<Rgb> BgrColor::fromValue(std::uint32_t bgr)
{
    if ((bgr & 0xFF000000u) != 0)
        return std::nullopt;
    // 0x0FDFFD gives r 253, g 223 and b 15.
    return Rgb{int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)};
}

std::optional<Rgb> BgrColor::parse(QStringView text)
{
    const QStringView t = text.trimmed();
    bool ok = false;
    qulonglong v = 0;
    if (t.startsWith(u'$'))
        v = t.mid(1).toULongLong(&ok, 16);
    else if (t.startsWith(u"0x", Qt::CaseInsensitive))
        v = t.mid(2).toULongLong(&ok, 16);
    else
        v = t.toULongLong(&ok, 10);
    // Checked before the cast, which would cut 0x100000001 down to 1 and let it through as a
    // colour.
    if (!ok || v > 0xFFFFFFFFull)
        return std::nullopt;
    return fromValue(std::uint32_t(v));
}

std::uint32_t BgrColor::toValue(Rgb rgb)
{
    return std::uint32_t(rgb.r & 0xFF) | std::uint32_t(rgb.g & 0xFF) << 8 | std::uint32_t(rgb.b & 0xFF) << 16;
}

QString BgrColor::format(Rgb rgb)
{
    return QStringLiteral("$%1").arg(toValue(rgb), 6, 16, QChar(u'0')).toUpper();
}

} // namespace text
