#pragma once
// The editor window's pages as data: every sheet, nested page control, group,
// splitter, grid and single-value control, in an outline (a node's parent is the
// nearest earlier node one level up; level 0 are the 19 main pages in tab order),
// with the table and field each control edits. Texts, column lists and item
// lists are not repeated here: they come from the caption data by object name.
// The grids' in-place editors are listed apart, with the grid each serves, and so are
// the check boxes that enable other controls.
#include <QStringView>

#include <span>

namespace editorpages {

enum class NodeKind : unsigned char {
    Sheet,          // a tab sheet of the enclosing page control (or of the main one)
    PageControl,    // nested page control
    Group,          // titled group box
    Panel,          // untitled container
    Splitter,       // the panes it divides are its children
    Grid,           // data grid; columns from the caption data
    Edit,           // data-bound one-line edit
    ComboBox,       // data-bound drop-down
    LookupComboBox, // data-bound lookup drop-down
    CheckBox,       // data-bound check box
    RadioGroup,     // data-bound radio group
    Label,
    PlainCheckBox,  // check box of the window, not data-bound
    PlainEdit,      // edit of the window, not data-bound
    PlainComboBox,  // drop-down of the window, not data-bound
    DatePicker,
    TimePicker,
    StatusFrame,    // the live status frame of the test page
};

namespace NodeFlag {
enum : unsigned short {
    Hidden = 0x01,     // hidden when the window is created
    Disabled = 0x02,   // disabled when the window is created
    Secret = 0x04,     // shown masked, with a reveal toggle beside it
    OnOff = 0x08,      // a check box whose caption is "ON" in bold when ticked, "OFF" when not
    Vertical = 0x10,   // splitter or panel stacking its children
    Horizontal = 0x20, // panel or group placing its children side by side; radio group with its items in a row
    FitsOnTitleClick = 0x40,  // grid: a click on a title fits its columns to their contents again
    SortsOnTitleClick = 0x80, // grid: a click on a title sorts its table by that column
    NoHoverCursor = 0x100,    // grid: the mouse over it shapes no cursor and marks no row
    PostsOnEnter = 0x200,     // edit of a root table: Enter posts the row with what the edit holds
    DropsFocus = 0x400,       // radio group: a change of its value takes the focus off it
};
}

struct PageNode {
    int depth;
    NodeKind kind;
    QStringView name;
    const char16_t *dataSource = nullptr;
    const char16_t *field = nullptr;
    unsigned short flags = 0;

    bool has(unsigned short flag) const { return (flags & flag) != 0; }
};

// What an in-place editor's choice is, for the rules it runs under.
enum class EditorKind : unsigned char {
    Plain,       // its grid's own rules take the choice (DBComboBoxChange)
    MessageWord, // offers the word table's words; leaving the box or Enter stores the text shown
    Code,        // a 4+2 report code: posted, spread over the selected rows, the box hidden (DBComboBoxIDCChange)
};

// An in-place drop-down placed over the cells of one grid (the first field is its
// binding until it is placed over another column).
struct InPlaceEditor {
    QStringView name;
    NodeKind kind;
    QStringView grid;
    const char16_t *dataSource;
    std::span<const char16_t *const> fields;
    EditorKind editorKind = EditorKind::Plain;
};

// A check box that enables the controls it names (with their reveal toggles) while
// it is ticked, or, inverted, while it is not.
struct Enabling {
    QStringView box;
    std::span<const QStringView> controls;
    bool inverted = false;
};

inline constexpr int PageCount = 19;
// Pages with a meaning of their own for the commands.
inline constexpr int UsersPage = 0;
inline constexpr int TestPage = 13;
inline constexpr int PstnPage = 14;
inline constexpr int EventLogPage = 15;
inline constexpr int DateTimePage = 5;
inline constexpr int NetworkPage = 16;

std::span<const PageNode> PageNodes();
std::span<const InPlaceEditor> InPlaceEditors();
std::span<const Enabling> Enablings();

} // namespace editorpages
