// A window of grids and bound controls over a generated installation tree, to see the
// data-aware widgets at work. "--screenshot FILE" saves a picture of the screen once
// the window is up and quits.
#include "platform/dataset/DataSet.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbLabel.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "platform/widgets/DbMemo.h"
#include "platform/widgets/DbRadioGroup.h"
#include "support/DemoScreenshot.h"
#include "support/WidgetTree.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace widgets;

namespace {

// Builds six installations, each with four users and 8 + i zones, so installation 1 has 9 zones
// and installation 6 has 14. The nested references are taken once and reused on each pass, so the
// code relies on them following the root's current record: rows appended through them belong to
// the installation just posted. Values derive from the loop counters, so each run shows the same
// data.
void fill(ds::DataSet &root)
{
    static const char *const functions[] = {"Robo", "Solo Armar", "Armado/Desarmado", "Fuego", "24 Horas"};
    ds::DataSet &zones = root.nested(u"_Ingressi");
    ds::DataSet &users = root.nested(u"_Utenti");
    for (int i = 1; i <= 6; ++i) {
        root.append();
        root.field(u"_ID").setAsInteger(i);
        root.field(u"_NomeCliente").setAsString(QStringLiteral("Cliente %1").arg(i));
        root.field(u"_NomeSistema").setAsString(QStringLiteral("CENTRAL%1").arg(i));
        root.field(u"_Net_LocalIPAddress").setAsString(QStringLiteral("192.168.1.%1").arg(10 + i));
        root.field(u"_PswInstallatore").setAsString(QStringLiteral("%1").arg(1000 + i));
        root.field(u"_Net_DHCP").setAsBoolean(i % 2 == 0);
        // Gives "1 Sec." to "6 Sec.", spelled exactly like the entries main puts in the delay
        // combo box; change the two together.
        root.field(u"_PSTN_CallDelay").setAsString(QStringLiteral("%1 Sec.").arg(i % 10));
        // The remainder stays within 0 to 4, matching the five captions of the radio group in
        // main. Installation 5 gets 0 and installation 6 gets 1.
        root.field(u"_Net_Priority1").setAsInteger(i % 5);
        root.field(u"_Nota").setAsString(QStringLiteral("Instalación %1\r\nRevisión anual").arg(i));
        // The installation is posted before its users and zones are appended, so the nested rows
        // have a finished parent record.
        root.post();
        for (int u = 1; u <= 4; ++u) {
            users.append();
            users.field(u"_ID").setAsInteger(u);
            users.field(u"_Nome").setAsString(QStringLiteral("USUARIO %1").arg(u));
            users.post();
        }
        for (int k = 1; k <= 8 + i; ++k) {
            zones.append();
            zones.field(u"_ID").setAsInteger(k);
            zones.field(u"_Nome").setAsString(QStringLiteral("ZONA%1").arg(k));
            // Adding i shifts the cycle per installation: zone 1 of installation 1 takes index 2,
            // "Armado/Desarmado", while zone 1 of installation 2 takes index 3, "Fuego". The
            // divisor must equal the array's length.
            zones.field(u"_FuncIngresso").setAsString(QString::fromLatin1(functions[(k + i) % 5]));
            zones.field(u"_EnablePzX").setAsBoolean(k % 3 != 0);
            // Yields 1 to 4, the same range as the user _ID values above, so each link finds a
            // user: zone 3 points to user 4 and zone 4 to user 1.
            zones.field(u"_LinkUser").setAsInteger(k % 4 + 1);
            zones.post();
        }
    }
    // Appending left the cursor on the last installation; this brings it back to the first.
    root.first();
}

// The cell look of the program's grids: read-only columns greyed, the current cell in
// bold, Boolean cells as drawn boxes.
void drawZoneCell(DrawCell &c)
{
    // Tested first, so a row in the multiple selection keeps the grid's own look in every column,
    // Boolean ones included.
    if (c.has(CellState::RowSelected)) {
        c.drawDefault();
        return;
    }
    // The field pointer is checked before use, so a cell without a field falls through to the text
    // branches.
    const bool boolean = c.field && c.field->type() == ds::FieldType::Boolean;
    if (boolean) {
        c.painter->fillRect(c.rect, Qt::white);
        // An 11 by 11 box has right and bottom at 10, since QRect counts inclusively. With its
        // corner at 0,0 the tick runs from 2,5 down to 5,8 and up to 9,2. The outer frame lies two
        // pixels further out on each side.
        QRect box(0, 0, 11, 11);
        box.moveCenter(c.rect.center());
        c.painter->setPen(Qt::black);
        c.painter->drawRect(box.adjusted(-2, -2, 2, 2));
        c.painter->setPen(QColor(255, 0, 255));
        c.painter->drawRect(box);
        if (c.raw.toBool()) {
            c.painter->setPen(QPen(Qt::black, 2));
            c.painter->drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
            c.painter->drawLine(box.center().x(), box.bottom() - 2, box.right() - 1, box.top() + 2);
        }
        // Returning here skips drawDefault, which would otherwise draw over the box. Boolean cells
        // therefore get neither the grey nor the bold look.
        return;
    }
    // Read-only is tested before selected, so the number column stays grey even when it holds the
    // current cell. Colours and font must be set before the drawDefault call at the end, which
    // uses them.
    if (c.has(CellState::ReadOnly)) {
        c.background = QColor(212, 208, 200);
        c.foreground = Qt::black;
    } else if (c.has(CellState::Selected)) {
        c.background = Qt::white;
        c.foreground = QColor(0, 84, 227);
        c.font.setBold(true);
    } else {
        // Banding follows the row's _ID, not its position on screen, so a zone keeps its colour
        // while the grid scrolls.
        c.background = c.value(u"_ID").toInt() % 2 ? QColor(Qt::white) : Colors::fromBgr(0x0FDFFD);
        c.foreground = Qt::black;
    }
    c.drawDefault();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.addHelpOption();
    const QCommandLineOption shot = testsupport::ScreenshotOption();
    args.addOption(shot);
    args.process(app);

    // The data set and the sources are declared before the window. Locals are destroyed in reverse
    // order, so the window and its bound controls go first and never outlive the data they point
    // to.
    ds::DataSet root(wfix::treeDef());
    fill(root);
    ds::DataSet &zones = root.nested(u"_Ingressi");
    ds::DataSet &users = root.nested(u"_Utenti");
    DataSource rootSource(QStringLiteral("DataSource_Tremavo"), &root);
    DataSource zoneSource(QStringLiteral("DataSource_Ingressi"), &zones);
    DataSource userSource(QStringLiteral("DataSource_Utenti"), &users);

    QWidget window;
    window.setWindowTitle(QStringLiteral("widgets-demo"));
    auto *outer = new QHBoxLayout(&window);

    auto *left = new QVBoxLayout;
    auto *installs = new DataGrid(QStringLiteral("DBGridExplorer"), &rootSource);
    installs->setOptions(DataGrid::Titles | DataGrid::Indicator | DataGrid::ColumnLines | DataGrid::RowLines
                         | DataGrid::AlwaysShowSelection);
    installs->setColumns({GridColumn(QStringLiteral("_ID"), QStringLiteral("N°"), 40),
                          GridColumn(QStringLiteral("_NomeCliente"), QStringLiteral("CLIENTE"), 140),
                          GridColumn(QStringLiteral("_Net_LocalIPAddress"), QStringLiteral("IP"), 130)});
    left->addWidget(installs, 1);

    auto *zoneGrid = new DataGrid(QStringLiteral("DBGrid15"), &zoneSource);
    zoneGrid->setOptions(DataGrid::Titles | DataGrid::Indicator | DataGrid::ColumnLines | DataGrid::RowLines
                         | DataGrid::AlwaysShowSelection | DataGrid::MultiSelect);
    // Set up as a named object because its flags must be in place before it is copied into the
    // column list below.
    GridColumn id(QStringLiteral("_ID"), QStringLiteral("N°"), 40);
    id.readOnly = true;
    id.alignment = Qt::AlignCenter;
    zoneGrid->setColumns({id, GridColumn(QStringLiteral("_Nome"), QStringLiteral("NOMBRE"), 150),
                          GridColumn(QStringLiteral("_FuncIngresso"), QStringLiteral("FUNCION"), 140),
                          GridColumn(QStringLiteral("_EnablePzX"), QStringLiteral("P1"), 40)});
    // Default drawing is turned off so that drawZoneCell decides each cell; it calls drawDefault
    // itself where the standard text is wanted.
    zoneGrid->setDefaultDrawing(false);
    zoneGrid->setDrawCellHandler(drawZoneCell);
    left->addWidget(zoneGrid, 2);
    // The grids were created without a parent; attaching their layout to the window's layout makes
    // the window their owner.
    outer->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    auto *box = new QGroupBox(QStringLiteral("INSTALACION"));
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("Cliente"), new DbEdit(QStringLiteral("DBEdit35"), &rootSource, QStringLiteral("_NomeCliente")));
    form->addRow(QStringLiteral("Sistema"), new DbEdit(QStringLiteral("DBEdit33"), &rootSource, QStringLiteral("_NomeSistema")));
    form->addRow(QStringLiteral("IP"), new DbEdit(QStringLiteral("DBEdit3"), &rootSource, QStringLiteral("_Net_LocalIPAddress")));
    form->addRow(QStringLiteral("Código"), new DbEdit(QStringLiteral("DBEdit13"), &rootSource, QStringLiteral("_PswInstallatore")));
    QStringList delays{QStringLiteral("0")};
    for (int i = 1; i <= 9; ++i)
        delays << QStringLiteral("%1 Sec.").arg(i);
    form->addRow(QStringLiteral("Retardo"), new DbComboBox(QStringLiteral("DBComboBox41"), &rootSource,
                                                           QStringLiteral("_PSTN_CallDelay"), delays));
    auto *dhcp = new DbCheckBox(QStringLiteral("DBCheckBox13"), &rootSource, QStringLiteral("_Net_DHCP"), QStringLiteral("DHCP"));
    form->addRow(QString(), dhcp);
    form->addRow(QStringLiteral("Nombre"), new DbLabel(QStringLiteral("DBText1"), &rootSource, QStringLiteral("_NomeSistema")));
    right->addWidget(box);
    right->addWidget(new DbRadioGroup(QStringLiteral("DBRadioGroup3"), &rootSource, QStringLiteral("_Net_Priority1"),
                                      QStringLiteral("#1"),
                                      {QStringLiteral("NINGUNO"), QStringLiteral("PSTN"), QStringLiteral("GSM"),
                                       QStringLiteral("2G/3G"), QStringLiteral("LAN")}));
    auto *zoneBox = new QGroupBox(QStringLiteral("ZONA"));
    auto *zoneForm = new QFormLayout(zoneBox);
    auto *lookup = new DbLookupComboBox;
    lookup->setObjectName(QStringLiteral("DBLookupComboBox6"));
    // The list side reads users and the data side reads the current zone: _LinkUser is matched
    // against _ID and _Nome is displayed. Zone 1 holds 2, so it shows "USUARIO 2".
    lookup->setListSource(&userSource);
    lookup->setKeyField(QStringLiteral("_ID"));
    lookup->setListField(QStringLiteral("_Nome"));
    lookup->setDataSource(&zoneSource);
    lookup->setDataField(QStringLiteral("_LinkUser"));
    zoneForm->addRow(QStringLiteral("Usuario"), lookup);
    zoneForm->addRow(QStringLiteral("Nombre"), new DbEdit(QStringLiteral("DBEdit50"), &zoneSource, QStringLiteral("_Nome")));
    right->addWidget(zoneBox);
    right->addWidget(new DbMemo(QStringLiteral("DBMemo1"), &rootSource, QStringLiteral("_Nota")), 1);
    outer->addLayout(right, 2);

    // Show a moved cursor and a selection, so a picture has something to tell.
    root.setRecNo(2);
    // Set after the root's cursor, because the zones on view depend on the current installation.
    // The bookmarks below are likewise taken once that installation is in place.
    zones.setRecNo(3);
    zoneGrid->setRowSelected(zoneGrid->bookmark(5), true);
    zoneGrid->setRowSelected(zoneGrid->bookmark(6), true);

    window.resize(980, 640);
    window.move(10, 10);
    window.show();

    // Requested after show, so there is a window to capture, and before exec, which blocks until
    // the application quits.
    if (args.isSet(shot))
        testsupport::SaveScreenshotAndQuit(window, args.value(shot));
    return app.exec();
}
