#pragma once
// A plain ini file held in memory: sections in square brackets, "key=value" lines.
// Section and key names match without regard to case; sections, keys and any other
// lines keep their order; values are trimmed of surrounding blanks on reading.
// Files are read with CR LF or LF line ends and written with CR LF, as UTF-8.
// save() writes a file beside the target and renames it over, so a failed write
// leaves the old file whole.
#include "platform/Result.h"

#include <QFileDevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace platform {

class IniFile {
public:
    IniFile() = default;

    using FileResult = Result<void, QFileDevice::FileError>;

    // Replaces the contents with the file's. A missing file is an error too; the
    // contents are then empty.
    FileResult load(const QString &path);
    FileResult save(const QString &path) const;

    void parse(const QByteArray &bytes);
    QByteArray serialize() const;

    bool hasKey(QStringView section, QStringView key) const;
    // nullopt when the section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;
    QString value(QStringView section, QStringView key, const QString &defaultValue) const;
    // A new section goes at the end of the file, a new key at the end of its section;
    // an existing key keeps its place and its spelling.
    void setValue(const QString &section, const QString &key, const QString &value);
    bool removeKey(QStringView section, QStringView key);

    QStringList sections() const;
    QStringList keys(QStringView section) const;

private:
    struct Line {
        QString key;      // empty for a line that is not a key
        QString value;
        QString raw;      // comments, blank lines, lines without "="
    };
    struct Section {
        QString name;     // empty for the lines before the first section
        std::vector<Line> lines;
    };

    Section *findSection(QStringView name);
    const Section *findSection(QStringView name) const;

    std::vector<Section> m_sections;
};

} // namespace platform
