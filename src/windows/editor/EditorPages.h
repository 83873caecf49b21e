#pragma once
// The editor window's pages as data: every sheet, nested page control, group,
// splitter, grid and single-value control, in an outline (a node's parent is the
// nearest earlier node one level up; level 0 are the 19 main pages in tab order),
// with the table and field each control edits. Texts, column lists and item
// lists are not repeated here: they come from the caption data by object name.
// The grids' in-place editors are listed apart, with the grid each serves.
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
};
}

struct PageNode {
    int depth;
    NodeKind kind;
    const char16_t *name;
    const char16_t *dataSource = nullptr;
    const char16_t *field = nullptr;
    unsigned short flags = 0;

    bool has(unsigned short flag) const { return (flags & flag) != 0; }
};

// An in-place drop-down placed over the cells of one grid (the first field is its
// binding until it is placed over another column).
struct InPlaceEditor {
    const char16_t *name;
    NodeKind kind;
    const char16_t *grid;
    const char16_t *dataSource;
    std::span<const char16_t *const> fields;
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

} // namespace editorpages
