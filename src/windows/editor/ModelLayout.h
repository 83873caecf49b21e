#pragma once
// How the editor's pages, grid columns and controls change with the panel model of
// the installation being opened: a table of what each model shows, hides, enables
// or titles, kept apart from the widgets so it can be read (and tested) as data.
#include <QString>
#include <QStringView>

#include <vector>

class TForm6;

namespace modellayout {

enum class Target {
    Widget,   // `name` itself
    Tab,      // tab `first` of the tab widget `name`
    LiveTab,  // tab `first` of the live status frame's page control
    Columns,  // columns `first`..`last` of the grid `name`
    Title,    // the title of column `first` of the grid `name`
};

// What a model does to a row's controls.
enum class Effect { Unchanged, Shown, Hidden, On, Off, Titled };

struct Row {
    Target target;
    QStringView name;
    int first = 0;
    int last = 0;
    // One letter per model 1..7, then the one for every other value:
    // S shown, H hidden, E enabled, D disabled, T titled, - unchanged.
    const char16_t *models = u"--------";
    // Shown columns take the width of this column (-1: none) for the models marked W.
    int widthFrom = -1;
    const char16_t *widthModels = u"        ";
};

// The rows of the table, every control of a row named once.
const std::vector<Row> &Rows();
// What model `model` (0..7, or any value) does to a row; a value outside 1..7 is "other".
Effect EffectFor(const Row &row, int model);
bool TakesWidth(const Row &row, int model);
// The title that Titled sets.
inline constexpr char16_t WordTitle[] = u"ETIQUETA";

// Applies the table's column of `model` to the editor, then the settings every model shares.
void Apply(TForm6 &editor, int model);

} // namespace modellayout
