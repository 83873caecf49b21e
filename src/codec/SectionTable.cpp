/*
 * Holds the fixed description of sections 0 to 62 and, apart from it, a changeable map of the
 * bodies that encode and decode them. The descriptions are constants found by index. The map is
 * filled by InstallSectionBodies the first time a body is looked up, registered or removed, and
 * later calls share it. It takes bodies only for codes from FirstTableSection to LastSection.
 * Registering or removing hands back the earlier body, so a caller can restore it.
 */
#include "codec/SectionTable.h"

#include <array>
#include <map>

namespace codec {

namespace {

// code, parts, progress label, block length, filler, image stride, PacketRecvLen of a write;
// then what differs from the usual: model need, read only, a write without exchange, the
// stop code after a failure, the block length without a panel model.
constexpr std::array<SectionDef, SectionCount> kSections = {{
    {0, 1, u"", 6, 0, 0, 1},
    {1, 7, u"", 64, 0, 64, 1},
    {2, 2, u"Configuración: Perifericos part:  ", 64, 0, 0, 1},
    {3, 1, u"Configuración: Tipos de zonas part:  ", 64, '-', 0, 1},
    {4, 1, u"Configuración: Función zonas part:  ", 64, '-', 0, 1},
    {5, 2, u"Configuración: Zonas Part Parcial:  ", 64, 0, 64, 1},
    {6, 3, u"Configuración: Enlace Salidas Part:  ", 64, 0, 64, 1},
    {7, 8, u"Configuración: Asociar Telefono part:  ", 64, '-', 64, 1},
    {8, 8, u"Configuración: Mensaje Zonas Part:  ", 64, 0, 64, 1},
    {9, 1, u"Configuración: Sirena part:  ", 64, '2', 0, 1},
    {10, 2, u"Configuración: Tiemp entrada part:  ", 64, 0, 0, 1},
    {11, 1, u"Configuración: Autoexclusion Buzzer Test part:  ", 64, 0, 0, 1, ModelNeed::Any, false, false, STOP_REFUSED, 32},
    {12, 1, u"Configuración: Pulso Alarma part:  ", 64, 0, 0, 1},
    {13, 1, u"Configuración: Funcion Salidas part:  ", 34, '-', 0, 1},
    {14, 1, u"Configuración: Duración Pulso de Salida part::  ", 51, 0, 0, 1},
    {15, 1, u"Configuración: Condic Función. Salidas part::  ", 51, 0, 0, 1},
    {16, 1, u"Configuración: Enlace telefono salidas part::  ", 17, 0, 0, 1},
    {17, 3, u"Configuración: Mensaje Salidas Part:  ", 64, 0, 64, 1},
    {18, 3, u"Configuración: Enlace de usarios salidas part:  ", 64, 0, 64, 1},
    {19, 1, u"Configuración: Enlace de zonas a salidas part:  ", 64, 0, 64, 1},
    {20, 1, u"Configuración: Tiempo parcia de salida part:  ", 8, 0, 0, 1},
    {21, 1, u"Configuración: Mensaje Parcial part:  ", 64, 0, 0, 1},
    {22, 1, u"Configuración: Enlace Parcial part:  ", 4, 0, 0, 1},
    {23, 1, u"Configuración: Mensaje Grupo part:  ", 32, 0, 0, 1},
    {24, 16, u"Configuración: Nombre Usuario part:  ", 64, 0, 64, 1},
    {25, 1, u"Configuración: Enlace usuario parcial part:  ", 64, 0, 0, 1},
    {26, 1, u"Configuración: Enlace Grupos parcial part:  ", 64, 0, 0, 1},
    {27, 1, u"Configuración: Privlegios de usuario part:  ", 64, ' ', 0, 1},
    {28, 11, u"Configuración: Codigo de usuario part:  ", 36, '-', 36, 1},
    {29, 1, u"Configuración: Parametros varios part:  ", 64, 0, 0, 1},
    {30, 3, u"Configuración: Numeros telefónicospart:  ", 64, 0, 64, 1},
    {31, 1, u"Configuración: Opción números part:  ", 13, 0, 0, 1},
    {32, 3, u"Configuración: Eventos del sistema part:  ", 64, '-', 64, 1, ModelNeed::StopWithout},
    {33, 3, u"Configuración: ContacID Números telefónicos part:  ", 64, 0, 64, 1},
    {34, 9, u"Configuración: ContactID Parámetros part:  ", 64, 0, 0, 1},
    {35, 3, u"Configuración: ContactID código eventos part:  ", 64, 0, 64, 1},
    {36, 2, u"Configuración: Enlace número eventos part:  ", 64, 0, 64, 1},
    {37, 16, u"Configuración: Nombre dispositivo radio part:  ", 64, 0, 64, 64},
    {38, 1, u"Configuración: Tipo dispositivo radio part:  ", 64, 0, 0, 1, ModelNeed::Any, false, true},
    {39, 1, u"Configuración: Nivel dispositivo rario part:  ", 64, 0, 0, 1},
    {40, 8, u"Configuración: Dispositivo radio asociado part:  ", 64, 0, 64, 1},
    {41, 1, u"Configuración: Supervisión Dispositivo Radio part:  ", 64, 0, 0, 1},
    {42, 2, u"Configuración: Bandas Temporizador part:  ", 56, 0, 0, 1},
    {43, 7, u"Configuración: Enlace temporizadores parciales part:  ", 64, 0, 0, 1},
    {44, 56, u"Configuración: Enlace temporizadors usuarios part:  ", 64, 0, 0, 1},
    {45, 56, u"Configuración: Enlace temporizadores salidas part:  ", 17, 0, 0, 1},
    {46, 1, u"Configuración: Temporizador dia fiestico part:  ", 64, 0, 0, 1},
    {47, 1, u"Configuración: Enlace temporizador dia festivo part:  ", 56, 0, 0, 1},
    {48, 1, u"Configuración: PSTN part:  ", 64, 0, 0, 1, ModelNeed::SkipWithout},
    {49, 7, u"Configuración: Contact ID (4+2) part:  ", 64, 0, 0, 1, ModelNeed::SkipWithout},
    {50, 143, u"Log Eventos Part:  ", 64, 0, 0, 1, ModelNeed::Any, true},
    {51, 7, u"Configuración: Parametros de red  part:  ", 64, 0, 0, 1},
    {52, 47, u"Configuración: Lista de mensajes  part:  ", 64, 0, 64, 1, ModelNeed::Any, false, false, STOP_BAD_PACKET},
    {53, 4, u"Configuración: Parametros GPRS part:  ", 64, 0, 0, 1, ModelNeed::Any, false, false, STOP_BAD_PACKET},
    {54, 4, u"Configuración: Parametros CMS part:  ", 64, 0, 0, 1, ModelNeed::Any, false, false, STOP_BAD_PACKET},
    {55, 6, u"Configuración: Parametros CMS NET part:  ", 64, 0, 0, 1, ModelNeed::Any, false, false, STOP_BAD_PACKET},
    {56, 1, u"Configuration: Prioridad comunicación part:  ", 64, 0, 0, 1, ModelNeed::Any, false, false, STOP_BAD_PACKET},
    {57, 32, u"Configuration: Dispositivo Radio Zirel Nombre part:  ", 64, 0, 64, 64},
    {58, 2, u"Configuration: Dispositivo Radio Zirel Tipo part:  ", 64, 0, 64, 1, ModelNeed::Any, false, true},
    {59, 2, u"Configuration: Dispositivo Radio Zirel Nivel part:  ", 64, 0, 64, 1},
    {60, 16, u"Configuration: Dispositivo Radio Zirel Enlace part:  ", 64, 0, 64, 1},
    {61, 32, u"Configuration: Dispositivo Radio Zirel ID part:  ", 64, 0, 0, 1},
    {62, 80, u"Configuration: Dispositivo Radio Zirel Parametros part:  ", 64, 0, 64, 1},
}};

// FindSection uses the code as the index, so a row out of order would describe the wrong section.
// Swapping rows 11 and 12, say, stops the build, since element 11 would then carry code 12.
static_assert([] {
    for (int i = 0; i < SectionCount; ++i)
        if (kSections[std::size_t(i)].code != i)
            return false;
    return true;
}());

// Gathers the bodies while the installers run. A code outside the range is dropped silently, and a
// second body for the same code replaces the first, so the order of the installers decides which
// one stays.
struct BuiltIn : SectionBodySet {
    std::map<int, SectionBody> all;
    void Add(SectionBody body) override
    {
        if (body.code >= FirstTableSection && body.code <= LastSection)
            all.insert_or_assign(body.code, std::move(body));
    }
};

std::map<int, SectionBody> &bodies()
{
    static BuiltIn set = [] {
        BuiltIn b;
        // Fills the local b through Add. An installer must not call RegisterSectionBody instead:
        // that would enter bodies() again while its static is still being initialised, which the
        // language leaves undefined.
        InstallSectionBodies(b);
        return b;
    }();
    return set.all;
}

} // namespace

// Null for a code outside the table; otherwise the pointer is to constant data and stays valid for
// the whole run.
const SectionDef *FindSection(int code)
{
    if (code < 0 || code >= SectionCount)
        return nullptr;
    return &kSections[std::size_t(code)];
}

// The pointer leads into the map. It survives changes to other codes, but registering the same
// code changes the body it points to, and removing that code leaves it dangling, so it must not be
// kept across a removal.
const SectionBody *FindSectionBody(int code)
{
    auto &all = bodies();
    const auto it = all.find(code);
    return it != all.end() ? &it->second : nullptr;
}

bool HasSectionBody(int code, bool rw)
{
    // A body found here also means the code lies within the table, so FindSection below does not
    // return null. Section 38 sends nothing on a write and therefore counts as writable once it
    // has a body, even one without an encoder.
    const SectionBody *b = FindSectionBody(code);
    if (!b)
        return false;
    // A write that exchanges nothing needs no encoder.
    return rw ? bool(b->write) || FindSection(code)->writeSendsNothing : bool(b->read);
}

// An empty result has two meanings: the code was refused as out of range, or it had no body before
// and the new one is now in place.
std::optional<SectionBody> RegisterSectionBody(SectionBody body)
{
    if (body.code < FirstTableSection || body.code > LastSection)
        return std::nullopt;
    auto &all = bodies();
    std::optional<SectionBody> old;
    if (const auto it = all.find(body.code); it != all.end())
        old = std::move(it->second);
    // Copied first so that the key does not refer into the body being moved.
    const int code = body.code;
    all.insert_or_assign(code, std::move(body));
    return old;
}

// Passing the returned body to RegisterSectionBody undoes the removal. Until then HasSectionBody
// reports false for the code, as the installers do not run again to refill the map.
std::optional<SectionBody> RemoveSectionBody(int code)
{
    auto &all = bodies();
    const auto it = all.find(code);
    if (it == all.end())
        return std::nullopt;
    // Must come before erase, which destroys the entry the iterator points to.
    std::optional<SectionBody> old = std::move(it->second);
    all.erase(it);
    return old;
}

} // namespace codec
