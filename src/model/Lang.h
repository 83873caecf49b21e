#pragma once
// The Spanish vocabulary of the program: the pick list type, fixed name tables,
// the locale's date and time separators and the version text. Pure data; no
// widget is involved. The pick lists themselves are model::Vocabulary's.
//
// The database stores display texts (a zone's function is "Robo", not its
// code); mapping a text to a code goes through a full name/code list pair.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <span>

// A list of texts whose lookup compares without regard to letter case and
// returns the first match, as the installer's stored texts were always
// matched. Items keep their insertion order: an item's position is its
// meaning.
class PickList {
public:
    PickList() = default;

    // Position of the first item equal to text ignoring case, -1 when absent.
    int IndexOf(QStringView text) const;
    // Position of the first item equal to text exactly, -1 when absent.
    int IndexOfExact(QStringView text) const;

    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    const QString &operator[](int i) const { return m_items.at(i); }
    // Item i, or an empty text when i is outside the list.
    QString Item(int i) const;
    const QStringList &Items() const { return m_items; }

    void Clear() { m_items.clear(); }
    void Add(const QString &text) { m_items.append(text); }
    void Insert(int index, const QString &text) { m_items.insert(index, text); }
    void Assign(const QStringList &items) { m_items = items; }

    QStringList::const_iterator begin() const { return m_items.cbegin(); }
    QStringList::const_iterator end() const { return m_items.cend(); }

private:
    QStringList m_items;
};

// Copies a fixed table into a string list.
QStringList ToStringList(std::span<const QStringView> table);

// ---------------------------------------------------------------------------
// Fixed tables: constants for the whole run, indexed from 0. A table that is word
// for word another's is held once and has its second name as a reference.

extern const std::array<QStringView, 10> RadioDeviceTypeNames;
extern const std::array<QStringView, 12> RadioDeviceTypeNamesZirel;
extern const std::array<QStringView, 23> SystemEventNames;
inline constexpr const std::array<QStringView, 23> &SystemEventNamesType7 = SystemEventNames;
extern const std::array<QStringView, 9> EventPhoneTitles;
extern const std::array<QStringView, 28> ContactIdEventNames;
extern const std::array<qint32, 28> ContactIdEventCodes;
extern const std::array<QStringView, 7> WeekDayNames;
extern const std::array<QStringView, 3> EnableStateTexts;
extern const std::array<QStringView, 3> EnableStateTextsAlt;
extern const std::array<QStringView, 4> CallTypeTexts;
extern const std::array<QStringView, 2> LineTerminationTexts;
extern const std::array<QStringView, 4> CommModeTexts;
extern const std::array<QStringView, 8> OutputConditionNames4;
extern const std::array<QStringView, 12> OutputConditionNames;
extern const std::array<QStringView, 12> OutputConditionCodes;
extern const std::array<QStringView, 15> FptEventNames;
extern const std::array<QStringView, 3> DeviceInputNames1;
extern const std::array<QStringView, 2> DeviceInputNames2;
extern const std::array<QStringView, 1> DeviceInputNames3;
extern const std::array<QStringView, 5> DeviceInputNames4;
extern const std::array<QStringView, 1> DeviceInputNames5;
extern const std::array<QStringView, 2> DeviceInputNames6;
inline constexpr const std::array<QStringView, 5> &DeviceInputNames7 = DeviceInputNames4;
inline constexpr const std::array<QStringView, 1> &DeviceInputNames8 = DeviceInputNames3;
extern const std::array<QStringView, 2> DeviceInputNamesZirel5;
extern const std::array<QStringView, 2> DeviceInputNamesZirel7;

// Index = event code of the panel's log; entry 0 is empty.
extern const std::array<QStringView, 130> EventLogTexts;
// Default message words, index = word number.
extern const std::array<QStringView, 187> MessageWordsTypes1to3;
extern const std::array<QStringView, 187> MessageWordsTypes4to7;

// Output function names per panel type and, index for index, their codes. Types 4
// and 5 have type 2's, type 6 has type 3's.
extern const std::array<QStringView, 28> OutputFunctionNamesType1;
extern const std::array<QStringView, 29> OutputFunctionNamesType2;
extern const std::array<QStringView, 33> OutputFunctionNamesType3;
inline constexpr const std::array<QStringView, 29> &OutputFunctionNamesType4 = OutputFunctionNamesType2;
inline constexpr const std::array<QStringView, 29> &OutputFunctionNamesType5 = OutputFunctionNamesType2;
inline constexpr const std::array<QStringView, 33> &OutputFunctionNamesType6 = OutputFunctionNamesType3;
extern const std::array<QStringView, 31> OutputFunctionNamesType7;
extern const std::array<QStringView, 28> OutputFunctionCodesType1;
extern const std::array<QStringView, 29> OutputFunctionCodesType2;
extern const std::array<QStringView, 33> OutputFunctionCodesType3;
inline constexpr const std::array<QStringView, 29> &OutputFunctionCodesType4 = OutputFunctionCodesType2;
inline constexpr const std::array<QStringView, 29> &OutputFunctionCodesType5 = OutputFunctionCodesType2;
inline constexpr const std::array<QStringView, 33> &OutputFunctionCodesType6 = OutputFunctionCodesType3;
extern const std::array<QStringView, 31> OutputFunctionCodesType7;

// Text to code through a name/code list pair: the code at the position of
// the first name equal to text (ignoring case); a null text when the name is
// absent. Always pass the full pair (InputTypeList, not InputTypeList6).
QString PickCode(const PickList &names, const PickList &codes, QStringView text);
// Code to text: the name at the position of the first code equal to code
// (ignoring case); a null text when the code is absent.
QString PickName(const PickList &names, const PickList &codes, QStringView code);

// ---------------------------------------------------------------------------
// Locale and version.

// Separators of the system locale, read afresh on every call.
QString GetTimeSeparator();
QString GetDateSeparator();
// Replaces the system locale for the two separators (tests); std::nullopt
// goes back to the system locale.
void SetSeparatorLocale(std::optional<QLocale> locale);
// The separators a locale writes between the fields of its short formats;
// ":" and "/" for a format that shows none.
QString TimeSeparatorOf(const QLocale &locale);
QString DateSeparatorOf(const QLocale &locale);

// "V%d.%d.%d build %d" of a file's version. Only the running program carries
// a version we can read (it is compiled in), so the program's own file gives
// that version and any other file, or an empty name, gives an empty text.
QString GetVersionString(const QString &FileName);
// The version text of the running program.
QString ProgramVersionString();
