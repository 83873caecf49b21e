/*
 * Parses ini text into an ordered list of sections, each an ordered list of lines, and writes that
 * list back. parse() puts a nameless section first for the lines above any heading, and
 * serialize() leaves out the heading of that one alone. Lookups and edits go through
 * findSection(), which passes over nameless sections and stops at the first match, so of two
 * sections with one name only the first is reached. Lines that are not keys keep their raw text
 * and survive a load and save.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"

#include <QFile>

namespace platform {

namespace {

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::FileResult IniFile::load(const QString &path)
{
    m_sections.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileResult::failure(file.error(), file.errorString());
    parse(file.readAll());
    return FileResult::success();
}

IniFile::FileResult IniFile::save(const QString &path) const
{
    return AtomicFile::replace(path, serialize());
}

void IniFile::parse(const QByteArray &bytes)
{
    m_sections.clear();
    m_sections.push_back({});
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in place would sit before a "[" on the first line and hide that
    // heading. It is not written back.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Splitting "a=1\n" gives "a=1" and an empty piece; keeping that piece would add a blank
        // line on each load and save.
        if (i == lines.size() - 1 && line.isEmpty())
            break; // the end of the last line
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            m_sections.push_back({trimmed.mid(1, trimmed.size() - 2).trimmed(), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Only the first "=" divides, so "a=b=c" has the key "a" and the value "b=c". A line such
        // as "=x" or ";a=b" has no key and is kept raw.
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';'))) {
            const QString key = line.left(eq).trimmed();
            if (!key.isEmpty()) {
                m_sections.back().lines.push_back({key, line.mid(eq + 1).trimmed(), {}});
                continue;
            }
        }
        m_sections.back().lines.push_back({{}, {}, line});
    }
}

QByteArray IniFile::serialize() const
{
    QString out;
    for (const Section &s : m_sections) {
        // A "[]" heading read from a file also has an empty name, but it is not the front section,
        // so its heading is written again.
        if (&s != &m_sections.front() || !s.name.isEmpty())
            out += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
        for (const Line &l : s.lines) {
            if (l.key.isEmpty())
                out += l.raw;
            else
                out += l.key + QLatin1Char('=') + l.value;
            out += QLatin1String("\r\n");
        }
    }
    return out.toUtf8();
}

IniFile::Section *IniFile::findSection(QStringView name)
{
    for (Section &s : m_sections)
        if (!s.name.isEmpty() && sameName(s.name, name))
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::findSection(QStringView name) const
{
    // The other overload changes nothing itself, so casting const away only spares a second copy
    // of the loop.
    return const_cast<IniFile *>(this)->findSection(name);
}

bool IniFile::hasKey(QStringView section, QStringView key) const
{
    return value(section, key).has_value();
}

std::optional<QString> IniFile::value(QStringView section, QStringView key) const
{
    const Section *s = findSection(section);
    if (!s)
        return std::nullopt;
    for (const Line &l : s->lines)
        if (!l.key.isEmpty() && sameName(l.key, key))
            return l.value;
    return std::nullopt;
}

QString IniFile::value(QStringView section, QStringView key, const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    if (m_sections.empty())
        m_sections.push_back({});
    Section *s = findSection(section);
    if (!s) {
        m_sections.push_back({section, {}});
        // Taken after the push_back, which may move the sections and leave older pointers
        // dangling.
        s = &m_sections.back();
    }
    for (Line &l : s->lines) {
        if (!l.key.isEmpty() && sameName(l.key, key)) {
            l.value = value;
            return;
        }
    }
    // Before any trailing blank lines, so the gap to the next section stays.
    auto at = s->lines.end();
    // A comment stops the walk: after "a=1", ";x" and a blank line, a new key lands between ";x"
    // and the blank.
    while (at != s->lines.begin() && (at - 1)->key.isEmpty() && (at - 1)->raw.trimmed().isEmpty())
        --at;
    s->lines.insert(at, Line{key, value, {}});
}

bool IniFile::removeKey(QStringView section, QStringView key)
{
    Section *s = findSection(section);
    if (!s)
        return false;
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        if (!it->key.isEmpty() && sameName(it->key, key)) {
            s->lines.erase(it);
            return true;
        }
    }
    return false;
}

// A name that occurs twice in the file is listed twice.
QStringList IniFile::sections() const
{
    QStringList out;
    for (const Section &s : m_sections)
        if (!s.name.isEmpty())
            out << s.name;
    return out;
}

QStringList IniFile::keys(QStringView section) const
{
    QStringList out;
    if (const Section *s = findSection(section))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                out << l.key;
    return out;
}

} // namespace platform
