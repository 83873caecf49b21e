// Users: names (24), partitions (25), groups (26), types (27), and the access
// codes with the installer and reset codes and the code length (28).
#include "codec/SectionsUsers.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/TDM.h"
#include "model/TIni.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace codec {

namespace {

using model::TableId;

constexpr int MaxUsers = 64;
constexpr int NameBytes = 16;
constexpr std::uint8_t Blank = ' ';

// Names: four users per part of 64 bytes. Models with 32 users send parts 8 to
// 15, and a model-less installation every part, as zeros; a read takes every
// slot whatever the model.
constexpr Slot kNames64Users[] = {
    {.field = "_Nome", .coding = Coding::Text, .size = NameBytes, .dir = Dir::Write, .models = ModelMask({3, 6, 7})}};
constexpr Slot kNames32Users[] = {
    {.field = "_Nome", .coding = Coding::Text, .size = NameBytes, .dir = Dir::Write, .models = ModelMask({1, 2, 4, 5})}};
constexpr Slot kNamesRead[] = {{.field = "_Nome", .coding = Coding::TextSkipZeros, .size = NameBytes, .dir = Dir::Read}};
constexpr Rows kNameRows{.key = RowKey::RecNo, .first = 1, .stride = NameBytes, .perPart = 4};

constexpr Slot kUserPartitions[] = {
    {.field = "_Pz1", .coding = Coding::Bits, .bit = 0}, {.field = "_Pz2", .coding = Coding::Bits, .bit = 1},
    {.field = "_Pz3", .coding = Coding::Bits, .bit = 2}, {.field = "_Pz4", .coding = Coding::Bits, .bit = 3},
    {.field = "_Pz5", .coding = Coding::Bits, .bit = 4}, {.field = "_Pz6", .coding = Coding::Bits, .bit = 5},
    {.field = "_Pz7", .coding = Coding::Bits, .bit = 6}, {.field = "_Pz8", .coding = Coding::Bits, .bit = 7},
};
constexpr Slot kUserGroups[] = {
    {.field = "_Grp1", .coding = Coding::Bits, .bit = 0},
    {.field = "_Grp2", .coding = Coding::Bits, .bit = 1},
    {.field = "_Grp3", .coding = Coding::Bits, .bit = 2},
    {.field = "_Grp4", .coding = Coding::Bits, .bit = 3},
};
constexpr Rows kUserById{.key = RowKey::Id, .first = 1, .count = MaxUsers};
constexpr Rows kUserByPosition{.key = RowKey::RecNo, .first = 1, .count = MaxUsers};

// The user types in the order of the editor's list, each with its panel code.
constexpr QStringView kUserTypeCodes = u" IRMUPCH";
constexpr Slot kUserTypeWrite[] = {{.field = "_TipolUtenti", .coding = Coding::Code,
                                    .names = EditorList<ctl::UserTypeEditor>, .codeChars = kUserTypeCodes,
                                    .dir = Dir::Write, .absent = Blank}};
constexpr Slot kUserTypeRead[] = {{.field = "_TipolUtenti", .coding = Coding::Code,
                                   .names = EditorList<ctl::UserTypeEditor>, .codeChars = kUserTypeCodes,
                                   .dir = Dir::Read, .unknown = Unknown::First}};

// Section 28: six users of six bytes per part of 36; the parts past the model's
// users carry the installer code at 24 and the reset code at 30. In the image
// the parts lie back to back, so the codes sit at 384 and 390.
constexpr int CodeBytes = 6;
constexpr int UsersPerCodePart = 6;
constexpr int InstallerAt = 24;
constexpr int ResetAt = 30;
constexpr int ImageInstallerAt = 384;
constexpr int ImageResetAt = 390;
const QString NoCode = QStringLiteral("------");

int usersOfModel(int model)
{
    switch (model) {
    case 1:
    case 2:
    case 4:
    case 5: return 32;
    case 3:
    case 6:
    case 7: return 64;
    default: return 0; // no panel model: no user slot is trusted, only the codes go
    }
}

// What an edit box leaves in the empty positions of its mask.
QString withoutMaskBlanks(QString code)
{
    code.remove(u'_');
    return code;
}

// The defaults the program's settings hold, or the built-in ones while no
// settings file exists (so a transfer never creates one).
InstallationDefaults settingsDefaults()
{
    const QString path = SettingsFilePath();
    return QFileInfo::exists(path) ? TIni(path).Defaults() : TIni::BuiltInDefaults();
}

// A code into its six bytes: one byte per character; in four-digit mode the
// fifth and sixth bytes are 0, which a read takes as "-" again.
void putCode(std::span<std::uint8_t> slot, const QString &code, bool fourDigits)
{
    TextToPanelBytes(slot.first(std::min<std::size_t>(slot.size(), CodeBytes)), QStringView(code).left(CodeBytes));
    if (fourDigits)
        for (std::size_t j = 4; j < std::min<std::size_t>(slot.size(), CodeBytes); ++j)
            slot[j] = 0;
}

void placeInstallerCodes(SectionCall &c, bool fourDigits)
{
    ds::Field &installerField = *c.dm.CDSet_Tremavo_PswInstallatore;
    ds::Field &resetField = *c.dm.CDSet_Tremavo_PswReset;
    QString installer = withoutMaskBlanks(installerField.asString());
    QString reset = withoutMaskBlanks(resetField.asString());
    if (installer.size() != (fourDigits ? 4 : CodeBytes)) {
        // The installation takes the default too, so what it holds is what the panel got.
        const InstallationDefaults d = settingsDefaults();
        c.dm.CDSet_Tremavo->edit();
        installer = fourDigits ? d.FourDigitInstallerCode : d.InstallerCode;
        installerField.setAsString(installer);
        if (!fourDigits) {
            reset = d.ResetCode;
            resetField.setAsString(reset);
        }
    }
    putCode(BlockSlice(c.block, InstallerAt, CodeBytes), installer, fourDigits);
    putCode(BlockSlice(c.block, ResetAt, CodeBytes), reset, fourDigits);
}

void writeCodes(SectionCall &c)
{
    const int users = usersOfModel(c.model);
    const bool fourDigits = c.dm.CDSet_ParVari_Lunghezza_codici->asInteger() == 1;
    bool codesPlaced = false;
    for (int s = 0; s < UsersPerCodePart; ++s) {
        const int r = UsersPerCodePart * c.part + s + 1;
        if (r <= users) {
            c.dm.CDSet_Utenti->setRecNo(r);
            putCode(BlockSlice(c.block, CodeBytes * s, CodeBytes), withoutMaskBlanks(c.dm.CDSet_Utenti_Codice->asString()),
                    fourDigits);
        } else if (!codesPlaced) {
            placeInstallerCodes(c, fourDigits);
            codesPlaced = true;
        }
    }
}

bool isDigit(std::uint8_t b)
{
    return b >= '0' && b <= '9';
}

// A user's code from its six bytes: digits as they are, a 0 byte as "-", and
// anything else makes it no code at all.
QString codeOfSlot(std::span<const std::uint8_t> slot)
{
    QString code;
    for (std::uint8_t b : slot) {
        if (isDigit(b))
            code += QChar(char16_t(b));
        else if (b == 0)
            code += u'-';
        else
            return NoCode;
    }
    return code;
}

// Six digits, or nothing.
std::optional<QString> sixDigits(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != std::size_t(CodeBytes) || !std::all_of(bytes.begin(), bytes.end(), isDigit))
        return std::nullopt;
    return PanelBytesToText(bytes, CodeBytes);
}

void readCodes(SectionCall &c)
{
    const auto modeBytes = ReplySlice(c.image, ImageInstallerAt + 4, 2);
    const bool fourDigits = modeBytes.size() == 2 && modeBytes[0] == 0 && modeBytes[1] == 0;
    ds::DataSet &parameters = *c.dm.CDSet_ParVari;
    parameters.edit();
    c.dm.CDSet_ParVari_Lunghezza_codici->setAsInteger(fourDigits ? 1 : 0);
    parameters.post();

    ds::DataSet &users = *c.dm.CDSet_Utenti;
    for (users.first(); !users.eof(); users.next()) {
        const int i = users.recNo();
        if (i > MaxUsers)
            break;
        const auto slot = ReplySlice(c.image, CodeBytes * (i - 1), CodeBytes);
        if (slot.size() != std::size_t(CodeBytes))
            break;
        users.edit();
        c.dm.CDSet_Utenti_Codice->setAsString(codeOfSlot(slot));
        users.post();
    }

    // A four-digit reply holds zeros there, so the stored codes stay.
    const auto installer = sixDigits(ReplySlice(c.image, ImageInstallerAt, CodeBytes));
    const auto reset = sixDigits(ReplySlice(c.image, ImageResetAt, CodeBytes));
    if (!installer && !reset)
        return;
    ds::DataSet &root = *c.dm.CDSet_Tremavo;
    root.edit();
    if (installer)
        c.dm.CDSet_Tremavo_PswInstallatore->setAsString(*installer);
    if (reset)
        c.dm.CDSet_Tremavo_PswReset->setAsString(*reset);
    root.post();
}

} // namespace

void InstallUserSections(SectionBodySet &into)
{
    into.Add(LayoutSectionBody(24, {Layout{TableId::Utenti, kNameRows, kNames64Users},
                                    Layout{TableId::Utenti, kNameRows, kNames32Users, 0, 7},
                                    Layout{TableId::Utenti, kNameRows, kNamesRead}}));
    into.Add(LayoutSectionBody(25, {Layout{TableId::Utenti, kUserById, kUserPartitions}}));
    into.Add(LayoutSectionBody(26, {Layout{TableId::Utenti, kUserById, kUserGroups}}));
    into.Add(LayoutSectionBody(27, {Layout{TableId::Utenti, kUserByPosition, kUserTypeWrite},
                                    Layout{TableId::Utenti, kUserById, kUserTypeRead}}));

    SectionHooks codes;
    codes.tables = {TableId::Utenti, TableId::ParVari, TableId::Tremavo};
    codes.afterRead = readCodes;
    codes.beforeWrite = writeCodes;
    into.Add(LayoutSectionBody(28, {}, std::move(codes)));
}

} // namespace codec
