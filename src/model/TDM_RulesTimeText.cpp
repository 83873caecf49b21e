#include "model/TDM_RulesTimeText.h"

#include <QStringList>

#include <array>

namespace timetext {

namespace {

struct Part {
    int pos;    // 0-based start of the two characters
    int upper;  // largest value kept
};

struct Layout {
    int size;
    int count;
    std::array<Part, 3> parts;
};

const Layout &layoutOf(Kind kind)
{
    static const Layout pulse{8, 3, {{{0, 17}, {3, 59}, {6, 59}}}};
    static const Layout timer{5, 2, {{{0, 23}, {3, 59}, {0, 0}}}};
    static const Layout date{5, 2, {{{0, 31}, {3, 12}, {0, 0}}}};
    switch (kind) {
    case Kind::Pulse: return pulse;
    case Kind::Timer: return timer;
    case Kind::ExclusionDate: break;
    }
    return date;
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

Parsed Normalise(Kind kind, const QString &text, const QString &separator)
{
    const Layout &l = layoutOf(kind);
    Parsed r;
    if (text.size() < l.size) {
        QStringList zeros;
        for (int i = 0; i < l.count; ++i)
            zeros << QStringLiteral("00");
        r.text = zeros.join(separator);
        return r;
    }
    QStringList parts;
    for (int i = 0; i < l.count; ++i)
        parts << text.mid(l.parts[i].pos, 2);
    r.text = text;
    for (int i = 0; i < l.count; ++i) {
        const QString p = parts[i];
        QString np = p;
        if (p[0] == u' ' || p[1] == u' ') {
            np = QStringLiteral("00");
        } else if (!isDigit(p[0]) || !isDigit(p[1])) {
            r.ok = false;
            r.error = QStringLiteral("'%1' no es un valor entero válido").arg(p);
            return r;
        } else if (p.toInt() > l.parts[i].upper) {
            np = QString::number(l.parts[i].upper);
        }
        if (np != p) {
            parts[i] = np;
            r.text = parts.join(separator);
        }
    }
    return r;
}

} // namespace timetext
