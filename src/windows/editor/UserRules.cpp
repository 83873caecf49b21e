/*
 * Decides how user codes read and which partitions a model lacks, and tracks whose links are
 * selected. The only state is the owner: partition and link clicks move it, group clicks only
 * compare with it.
 */
#include "windows/editor/UserRules.h"

namespace users {

namespace {
constexpr QChar MaskChar = u'*';
}

QString CodeText(const QString &stored, int lengthItem, bool revealed)
{
    QString shown;
    if (lengthItem == SixDigits)
        shown = stored;
    else if (lengthItem == FourDigits)
        shown = stored.size() < 4 ? QStringLiteral("----") : stored.left(4);
    // The dashes are never masked: with four digits a hidden 123 shows ----, while 123456 shows
    // ****.
    if (revealed || shown == u"----")
        return shown;
    return QString(shown.size(), MaskChar);
}

int CodeDigits(int storedLength)
{
    return storedLength == 1 ? 4 : 6;
}

QString CodeMask(int storedLength)
{
    // A stored length of 1 gives 9999;1;_ and 0 gives 999999;1;_.
    return QString(CodeDigits(storedLength), u'9') + QStringLiteral(";1;_");
}

QString OwnerTitle(const QString &name, const QString &word)
{
    return name + QStringLiteral(" (") + word + QLatin1Char(')');
}


bool PartitionCrossed(int systemType, int partition)
{
    const bool fourPartitions = systemType == 1 || systemType == 2 || systemType == 4 || systemType == 5;
    return fourPartitions && partition >= 5 && partition <= 8;
}

bool PartitionFieldCrossed(int systemType, QStringView field)
{
    if (field.size() != 4 || !field.startsWith(u"_Pz", Qt::CaseInsensitive))
        return false;
    // _Pz7 on system type 2 is crossed; a last character that is no digit gives -1 and is not.
    return PartitionCrossed(systemType, field.back().digitValue());
}

bool LinkOwner::PartitionClicked(int id)
{
    if (id == owner)
        return false;
    owner = id;
    return true;
}

bool LinkOwner::LinkClicked(int currentId, int selectedLinks)
{
    if (selectedLinks <= 0)
        return false;
    owner = currentId;
    return true;
}

} // namespace users
