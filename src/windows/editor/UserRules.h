#pragma once
// What the users, partitions and groups pages decide, without a widget: the text a
// user code shows under each code length, the edit mask of a code, the partition
// columns a model lacks, and whether a click on a partition or group row leaves the
// link selection with the row it was made for. UsersPage wires these to the grids.
#include <QString>
#include <QStringView>

namespace users {

// Items of the code-length choice (DBRadioGroup1); NoLength when none is chosen.
enum CodeLength { SixDigits = 0, FourDigits = 1, NoLength = -1 };

// The text of a _Codice cell: as stored with six digits; with four, "----" for a code
// shorter than four characters, else its first four; nothing without a choice. Unless
// revealed, every character shown is masked (the stored code is never touched).
QString CodeText(const QString &stored, int lengthItem, bool revealed);

// The digits a code takes for a stored _Lunghezza_codici: 1 gives four, any other six.
int CodeDigits(int storedLength);
// The edit mask of a code: that many optional digits, literals stored, "_" for blanks.
QString CodeMask(int storedLength);

// The title a link grid takes from the partition or group it shows: "name (word)".
QString OwnerTitle(const QString &name, const QString &word);
// Brushes of the chosen rows: the candidates to add, and the links to remove ($BBGGRR).
inline constexpr unsigned CandidateBrush = 0x008000;
inline constexpr unsigned LinkBrush = 0x0000FF;

// Whether _Pz<n> of a user is crossed out (and inert) on the panel type: the
// four-partition models have no partitions 5 to 8.
bool PartitionCrossed(int systemType, int partition);
// The same by field name; false for a field that is no _Pz column.
bool PartitionFieldCrossed(int systemType, QStringView field);

// The owner of the link selection, shared by the partitions and groups pages.
struct LinkOwner {
    int owner = 0; // _ID of the partition or group whose links were last selected

    // A click on a partition row (page 6): true when the selections of both link grids
    // must be cleared and both commands disabled; the row becomes the owner.
    bool PartitionClicked(int id);
    // A click on a group row (page 7): true when the links' selection must be cleared
    // and the remove command disabled; the owner stays.
    bool GroupClicked(int id) const { return id != owner; }
    // After a click on a link grid, with the number of its rows then selected: true
    // when the remove command is enabled, and the current row becomes the owner.
    bool LinkClicked(int currentId, int selectedLinks);
};

} // namespace users
