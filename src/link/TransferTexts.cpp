/*
 * Builds the Spanish texts in which a transfer reports its outcome, asks its question and fills
 * the status bar. Each function depends on nothing but its arguments, keeps no state and shows
 * nothing itself, so they can be called in any order. The two that choose by a code return a null
 * text for a value they do not know, so a caller has to be ready for an empty message. The others
 * give fixed sentences, some with one number or text put in for %1.
 */
#include "link/TransferTexts.h"

QString TransferSuccessText()
{
    return QStringLiteral("Operación exitosa");
}

// Only 253 looks at relay: with true the text tells the user to check the network and the cloud
// service, with false the serial link. A code outside 250..255, such as END_OF_SEQUENCE (63),
// falls to the default and gives a null text.
QString StopCodeText(std::uint8_t code, bool relay)
{
    switch (code) {
    case STOP_KEYPAD_USER: return QStringLiteral("Advertenica Usuario de teclado");
    case STOP_BAD_DATA: return QStringLiteral("Dato invalido");
    case STOP_NOT_ENABLED:
        return QStringLiteral("Advertencia la administración no está habilitada\r\n"
                              "o el código de instalado está deshabilitado");
    case STOP_TIMEOUT:
        if (relay)
            return QStringLiteral("El sistema no responde !!!\r\nPor favor intente de nuevo ...\r\n"
                                  "Si el problema persiste, Verifique que el panel de control esté conectado a la red\r\n"
                                  "Verifique si está conectado al servicio cloud");
        return QStringLiteral("La central no responde !!!\r\n1) Verifique la conexión serial.\r\n"
                              "2) Aumente el valor de tiempo de espera si es necesario.\r\n"
                              "3) Habilite la administración remota en la central.\r\n"
                              "4) Asegurese que sean liberados desde el menú panel de control.");
    case STOP_REFUSED: return QStringLiteral("El panel no responde!!!\r\nTiempo de espera de conexión.");
    case STOP_BAD_PACKET: return QStringLiteral("Paquete de datos invalido ....");
    default: return {};
    }
}

QString DifferentModelQuestion()
{
    return QStringLiteral("Adventencia usted está usando una central diferente\r\n"
                          "Previamente selecciondad para continuar en caso contrario?");
}

QString OtherModelRefusedText()
{
    return QStringLiteral("La central es de otro modelo que la instalación.\r\n"
                          "La transferencia se ha detenido.");
}

QString MissingSectionText(int section, bool rw)
{
    // The choice is in parentheses so that arg() fills %1 in whichever text was picked; the common
    // ending is appended after that. Section 7 with rw true is reported as one that cannot be
    // sent, with rw false as one that cannot be received.
    return (rw ? QStringLiteral("La sección %1 no se puede enviar a la central con esta versión del programa.")
               : QStringLiteral("La sección %1 no se puede recibir de la central con esta versión del programa."))
               .arg(section)
        + QStringLiteral("\r\nLa transferencia se ha detenido.");
}

QString SectionNeedsModelText(int section)
{
    return QStringLiteral("La sección %1 necesita una instalación con modelo de central.\r\n"
                          "La transferencia se ha detenido.")
        .arg(section);
}

QString InvalidEntryText(int entry)
{
    return QStringLiteral("Código de sección no válido: %1.\r\nLa transferencia se ha detenido.").arg(entry);
}

QString EmptyListText()
{
    return QStringLiteral("No hay ninguna sección que transferir.");
}

QString UnendedListText()
{
    return QStringLiteral("La lista de secciones no tiene final.\r\nLa transferencia se ha detenido.");
}

QString InternalErrorText(const QString &what)
{
    return QStringLiteral("Error interno en la transferencia: %1\r\nLa transferencia se ha detenido.").arg(what);
}

QString ConnectedText()
{
    return QStringLiteral("CONECTADO");
}

QString DisconnectedText()
{
    return QStringLiteral("DESCONECTADO");
}

QString PanelModelStatusText(int system)
{
    switch (system) {
    case 0: return QStringLiteral("No aplica");
    case 1: return QStringLiteral("MODEL Tarsel");
    case 2: return QStringLiteral("MODEL Vorden");
    default: return {};
    }
}
