/*
 * Supplies the relay entry's text and recognises it by exact, case-sensitive comparison.
 */
#include "link/ComSetHost.h"

QString RelayChoiceText()
{
    return QStringLiteral("ADMINISTRACIÓN REMOTA");
}

bool IsRelayChoice(const QString &choice)
{
    return choice == RelayChoiceText();
}
