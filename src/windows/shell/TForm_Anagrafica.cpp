#include "windows/shell/TForm_Anagrafica.h"

#include "windows/editor/GridUtils.h"

#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/AtomicFile.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbMemo.h"
#include "platform/widgets/DrawCell.h"
#include "windows/shell/ShellDialogs.h"
#include "windows/shell/TSplash.h"
#include "windows/shell/TTypeCentral.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStyleOptionButton>
#include <QVBoxLayout>

namespace {

const QString Caption = QStringLiteral("Ovr for (VL-SERIES) ");
const QString CdsFilter = QStringLiteral("*.cds (*.cds)");
const QColor GridColour(237, 242, 252);
constexpr int LowerPartHeight = 243;
constexpr char UnknownModelMessage[] = "El tipo de central de esta instalación es desconocido.";

// One grid column as data, turned into a widgets::GridColumn by FormCreate.
struct ColumnDef {
    const char *field;
    const char *title;
    int width;
    bool centred;
    bool readOnly;
};

// The order matters: drawCell masks column 2 and paints columns 0 and 1 differently from the rest,
// and FormCreate sets the smallest widths by index 0 to 4. A moved or added row needs both places
// changed.
constexpr ColumnDef Columns[] = {
    {"_NomeCliente", "N°", 148, false, false},
    {"_TelTelegestione", "Telefono Administracion Remota", 168, false, true},
    {"_PswTeleGestione", "Constraseña", 109, false, true},
    {"_IDCentrale", "Sistema", 104, true, true},
    {"_TipoCentrale", "Tipo", 94, true, true},
};

QGroupBox *group(QWidget *parent, const char *name, const QString &title)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

// A small drawn picture beside each customer edit.
QLabel *icon(QWidget *parent, QChar glyph)
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(60, 110, 180));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 18, 18);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.drawText(picture.rect(), Qt::AlignCenter, QString(glyph));
    // The painter must let go of the pixmap before the label takes it.
    p.end();
    auto *l = new QLabel(parent);
    l->setPixmap(picture);
    return l;
}

// Tells whether two names lead to one file. Existing files are compared by canonical path, so a
// link matches its target. That path is empty for a file that does not exist, so otherwise the
// cleaned absolute paths are compared: C:/a/../b.cds equals C:/b.cds.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

// A copy that replaces the target only once it is complete.
bool copyAtomically(const QString &from, const QString &to, QString &error)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
        return false;
    }
    platform::AtomicFile target(to);
    if (const auto opened = target.open(); !opened) {
        error = opened.message();
        return false;
    }
    // Copies in blocks of 1 << 16 = 65536 bytes, so memory use does not grow with the size of the
    // database.
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 16);
        // An empty block alone is no failure; it counts as one only when the file also reports an
        // error.
        if (chunk.isEmpty() && source.error() != QFile::NoError) {
            error = source.errorString();
            return false;
        }
        if (const auto written = target.write(chunk); !written) {
            error = written.message();
            return false;
        }
    }
    if (const auto committed = target.commit(); !committed) {
        error = committed.message();
        return false;
    }
    return true;
}

} // namespace

TForm_Anagrafica::TForm_Anagrafica(TDM *dm, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint), m_dm(dm)
{
    setObjectName(QStringLiteral("Form_Anagrafica"));
    resize(DesignedSize);
    setMinimumHeight(240);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = MainMenu1->addMenu(QStringLiteral("File"));
    Action2 = file->addAction(QStringLiteral("Import DB"), this, &TForm_Anagrafica::Action2ExecuteImport);
    Action2->setObjectName(QStringLiteral("Action2"));
    Action4 = file->addAction(QStringLiteral("Export DB"), this, &TForm_Anagrafica::Action4ExecuteExport);
    Action4->setObjectName(QStringLiteral("Action4"));
    Action3 = file->addAction(QStringLiteral("New Conf."), this, &TForm_Anagrafica::Action3ExecuteNewConfig);
    Action3->setObjectName(QStringLiteral("Action3"));
    outer->setMenuBar(MainMenu1);

    DataSource_Tremavo = new widgets::DataSource(QStringLiteral("DataSource_Tremavo"),
                                                  m_dm ? m_dm->CDSet_Tremavo : nullptr, this);

    Splitter2 = new QSplitter(Qt::Vertical, this);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(8);
    outer->addWidget(Splitter2);

    GroupBox4 = group(Splitter2, "GroupBox4", QString());
    auto *gridLayout = new QVBoxLayout(GroupBox4);
    gridLayout->setContentsMargins(2, 2, 2, 2);
    DBGrid1 = new widgets::DataGrid(QStringLiteral("DBGrid1"), DataSource_Tremavo, GroupBox4);
    DBGrid1->setOptions(widgets::DataGrid::Titles | widgets::DataGrid::Indicator | widgets::DataGrid::ColumnLines
                        | widgets::DataGrid::RowLines | widgets::DataGrid::ColumnResize
                        | widgets::DataGrid::AlwaysShowSelection);
    gridLayout->addWidget(DBGrid1);

    auto *scroll = new QScrollArea(Splitter2);
    scroll->setObjectName(QStringLiteral("ScrollBox1"));
    scroll->setWidgetResizable(true);
    scroll->setMinimumHeight(60);
    auto *lower = new QWidget(scroll);
    auto *lowerLayout = new QHBoxLayout(lower);
    scroll->setWidget(lower);
    Splitter2->addWidget(GroupBox4);
    Splitter2->addWidget(scroll);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setSizes({height() - LowerPartHeight, LowerPartHeight});

    auto *left = new QVBoxLayout;
    lowerLayout->addLayout(left, 1);
    GroupBox6 = group(lower, "GroupBox6", QString());
    auto *edits = new QGridLayout(GroupBox6);
    DBEdit1 = new widgets::DbEdit(QStringLiteral("DBEdit1"), DataSource_Tremavo, QStringLiteral("_NomeCliente"),
                                  GroupBox6);
    DBEdit3 = new widgets::DbEdit(QStringLiteral("DBEdit3"), DataSource_Tremavo,
                                  QStringLiteral("_TelTelegestione"), GroupBox6);
    DBEdit2 = new widgets::DbEdit(QStringLiteral("DBEdit2"), DataSource_Tremavo,
                                  QStringLiteral("_PswTeleGestione"), GroupBox6);
    DBEdit2->setHiddenInput(true);
    RevealCode = new QCheckBox(QStringLiteral("Mostrar"), GroupBox6);
    RevealCode->setObjectName(QStringLiteral("RevealCode"));
    edits->addWidget(icon(GroupBox6, QLatin1Char('N')), 0, 0);
    edits->addWidget(DBEdit1, 0, 1, 1, 2);
    edits->addWidget(icon(GroupBox6, QLatin1Char('T')), 1, 0);
    edits->addWidget(DBEdit3, 1, 1, 1, 2);
    edits->addWidget(icon(GroupBox6, QLatin1Char('C')), 2, 0);
    edits->addWidget(DBEdit2, 2, 1);
    edits->addWidget(RevealCode, 2, 2);
    left->addWidget(GroupBox6);
    GroupBox1 = group(lower, "GroupBox1", QString());
    auto *buttons = new QHBoxLayout(GroupBox1);
    Button_Crea = new QPushButton(QStringLiteral("Nuevo"), GroupBox1);
    Button_Crea->setObjectName(QStringLiteral("Button_Crea"));
    Button_Elimina = new QPushButton(QStringLiteral("Borrar"), GroupBox1);
    Button_Elimina->setObjectName(QStringLiteral("Button_Elimina"));
    Button_Ok = new QPushButton(QStringLiteral("OK"), GroupBox1);
    Button_Ok->setObjectName(QStringLiteral("Button_Ok"));
    buttons->addWidget(Button_Crea);
    buttons->addWidget(Button_Elimina);
    buttons->addWidget(Button_Ok);
    left->addWidget(GroupBox1);
    left->addStretch();

    GroupBox5 = group(lower, "GroupBox5", QString());
    GroupBox5->setFixedSize(350, 218);
    auto *memos = new QVBoxLayout(GroupBox5);
    Splitter1 = new QSplitter(Qt::Vertical, GroupBox5);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    memos->addWidget(Splitter1);
    GroupBox3 = group(Splitter1, "GroupBox3", QStringLiteral("Direccion Cliente"));
    auto *addressLayout = new QVBoxLayout(GroupBox3);
    DBMemo2 = new widgets::DbMemo(QStringLiteral("DBMemo2"), DataSource_Tremavo,
                                  QStringLiteral("_IndirizzoCliente"), GroupBox3);
    addressLayout->addWidget(DBMemo2);
    GroupBox2 = group(Splitter1, "GroupBox2", QStringLiteral("Nota"));
    auto *noteLayout = new QVBoxLayout(GroupBox2);
    DBMemo1 = new widgets::DbMemo(QStringLiteral("DBMemo1"), DataSource_Tremavo, QStringLiteral("_Nota"), GroupBox2);
    noteLayout->addWidget(DBMemo1);
    Splitter1->addWidget(GroupBox3);
    Splitter1->addWidget(GroupBox2);
    lowerLayout->addWidget(GroupBox5);

    connect(Button_Crea, &QPushButton::clicked, this, &TForm_Anagrafica::Button_CreaClick);
    connect(Button_Elimina, &QPushButton::clicked, this, &TForm_Anagrafica::Button_EliminaClick);
    connect(Button_Ok, &QPushButton::clicked, this, &TForm_Anagrafica::Button_OkClick);
    connect(RevealCode, &QCheckBox::toggled, this, [this](bool on) {
        DBEdit2->setRevealed(on);
        DBGrid1->viewport()->update();
    });
    for (widgets::DbEdit *edit : {DBEdit1, DBEdit2, DBEdit3})
        connect(edit, &widgets::DbEdit::keyPressed, this, [this, edit](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                edit->commit();
                postRoot();
            }
        });
    connect(Splitter2, &QSplitter::splitterMoved, this, [this] { FixDBGridColumnsWidth(); });
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { FixDBGridColumnsWidth(); });
    DBGrid1->viewport()->installEventFilter(this);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { DBGrid1DblClick(); });
    DBGrid1->setDrawCellHandler([this](widgets::DrawCell &cell) { drawCell(cell); });
    FormCreate();
}

TForm_Anagrafica::~TForm_Anagrafica() = default;

void TForm_Anagrafica::FormCreate()
{
    QPalette palette = DBGrid1->palette();
    palette.setColor(QPalette::Base, GridColour);
    DBGrid1->setPalette(palette);
    QFont titles(QStringLiteral("Tahoma"));
    // Where Tahoma is missing, a face as narrow keeps the titles within their columns.
    titles.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    titles.setPixelSize(13);
    DBGrid1->horizontalHeader()->setFont(titles);

    QList<widgets::GridColumn> columns;
    const QFontMetrics metrics(font());
    for (const ColumnDef &c : Columns) {
        widgets::GridColumn col(QString::fromLatin1(c.field), QString::fromUtf8(c.title), c.width);
        col.readOnly = c.readOnly;
        col.alignment = (c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
        columns.append(col);
    }
    // The smallest width each column may be given.
    columns[0].tag = 40;
    columns[1].tag = metrics.horizontalAdvance(QStringLiteral("_TelTelegestione")) + 4;
    columns[2].tag = metrics.horizontalAdvance(QStringLiteral("_PswTeleGestione")) + 4;
    columns[3].tag = 16;
    columns[4].tag = 16;
    DBGrid1->setColumns(columns);
    // Never narrower than a title or a cell's text needs in the fonts shown.
    gridutils::FitColumnsToContents(DBGrid1);
    const bool any = hasInstallations();
    EnableCommands(true, any, any);
    EnableGroups(any);
}

bool TForm_Anagrafica::hasInstallations() const
{
    return m_dm && m_dm->CDSet_Tremavo->isActive() && m_dm->CDSet_Tremavo->recordCount() > 0;
}

void TForm_Anagrafica::EnableCommands(bool nuevo, bool borrar, bool ok)
{
    Button_Crea->setEnabled(nuevo);
    Button_Elimina->setEnabled(borrar);
    Button_Ok->setEnabled(ok);
}

void TForm_Anagrafica::enableForContent()
{
    const bool any = hasInstallations();
    EnableCommands(true, any, any);
    EnableGroups(any);
}

// GroupBox5 holds the memos and GroupBox6 the edits. They are switched together, since neither has
// anything to edit without a row.
void TForm_Anagrafica::EnableGroups(bool on)
{
    GroupBox5->setEnabled(on);
    GroupBox6->setEnabled(on);
}

void TForm_Anagrafica::ShowEditor(bool visible)
{
    if (Editor)
        Editor->setVisible(visible);
}

void TForm_Anagrafica::showPath()
{
    if (ShowDatabasePath)
        ShowDatabasePath(DatabasePath);
}

void TForm_Anagrafica::postRoot()
{
    if (!m_dm)
        return;
    ds::DataSet &root = *m_dm->CDSet_Tremavo;
    if (root.state() == ds::State::Edit || root.state() == ds::State::Insert) {
        DataSource_Tremavo->updateRecord();
        if (const TDMResult posted = m_dm->Post(root); !posted)
            Dialogs().Warning(this, posted.message());
    }
}

// Paints one grid cell. Columns 0 and 1 get their colours and go to the default drawing; columns 2
// to 4 are painted by hand as raised buttons with bold text.
void TForm_Anagrafica::drawCell(widgets::DrawCell &cell)
{
    const bool readOnly = cell.gridColumn && cell.gridColumn->readOnly;
    // Tested before the selection, so the read-only columns 1 to 4 keep their colour in the
    // selected row and only column 0 shows the selection.
    if (readOnly) {
        cell.background = QApplication::palette().color(QPalette::Inactive, QPalette::Window);
        cell.foreground = Qt::black;
    } else if (cell.has(widgets::CellState::Selected)) {
        cell.background = Qt::white;
        cell.foreground = Qt::yellow;
    } else {
        cell.background = Qt::white;
        cell.foreground = Qt::black;
    }
    // Masking works on this copy and replaces each character, so a code of four characters shows
    // as four asterisks while the stored value stays as it is.
    QString text = cell.text;
    // The remote-management code is a secret: masked unless the user reveals it.
    if (cell.column == 2 && !RevealCode->isChecked())
        text = QString(text.size(), QLatin1Char('*'));
    if (cell.column < 2) {
        cell.text = text;
        cell.drawDefault();
        return;
    }
    QPainter *p = cell.painter;
    p->fillRect(cell.rect, cell.background);
    QStyleOptionButton button;
    button.rect = cell.rect;
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    DBGrid1->style()->drawControl(QStyle::CE_PushButtonBevel, &button, p, DBGrid1);
    QFont bold = cell.font;
    bold.setBold(true);
    // The painter belongs to the grid, so the bold font and the pen are put back before the next
    // cell.
    p->save();
    p->setFont(bold);
    p->setPen(Qt::black);
    p->drawText(cell.rect.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    p->restore();
}

void TForm_Anagrafica::FitColumnWidths(std::vector<int> &widths, const std::vector<int> &minimums, int clientWidth,
                                       bool columnLines, bool indicator)
{
    gridutils::FitColumnWidths(widths, minimums, clientWidth, columnLines, indicator);
}

void TForm_Anagrafica::FixDBGridColumnsWidth()
{
    gridutils::FixDBGridColumnsWidth(DBGrid1);
}

void TForm_Anagrafica::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FixDBGridColumnsWidth();
}

void TForm_Anagrafica::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        centreOnMainForm();
    QWidget::showEvent(event);
    FormShow();
}

void TForm_Anagrafica::centreOnMainForm()
{
    // The main form is the start picture, hidden but still in its place; without it,
    // the screen.
    QRect area;
    if (MainForm)
        area = MainForm->frameGeometry();
    else if (const QScreen *s = screen())
        area = s->availableGeometry();
    if (!area.isValid())
        return;
    const QRect frame = frameGeometry();
    move(pos() + area.center() - frame.center());
}

void TForm_Anagrafica::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A spontaneous hide comes from the window system, as when the user minimises the window. Only
    // a hide made by the program hands over to the editor.
    if (!event->spontaneous())
        FormHide();
}

void TForm_Anagrafica::FormShow()
{
    gridutils::FitColumnsToContents(DBGrid1);
    FixDBGridColumnsWidth();
    if (Editor) {
        setWindowTitle(Editor->windowTitle());
        Editor->setEnabled(false);
    } else {
        setWindowTitle(Caption + GetVersionString(QCoreApplication::applicationFilePath()));
    }
    if (m_dm && m_dm->CDSet_Tremavo->isActive()) {
        const bool any = hasInstallations();
        EnableCommands(Button_Crea->isEnabled(), any, any);
        EnableGroups(any);
    } else {
        EnableCommands(true, false, false);
        EnableGroups(false);
    }
}

void TForm_Anagrafica::FormHide()
{
    if (!Editor || !m_dm)
        return;
    Editor->show();
    Editor->setEnabled(true);
    Editor->setWindowTitle(Caption + GetVersionString(QCoreApplication::applicationFilePath()) + QStringLiteral("   (")
                           + m_dm->CDSet_Tremavo_NomeCliente->asString() + QStringLiteral(")  ")
                           + m_dm->CDSet_Tremavo_TipoCentrale->asString());
}

void TForm_Anagrafica::closeEvent(QCloseEvent *event)
{
    // FormCloseQuery: with installations the window closes and opens the current one.
    if (hasInstallations()) {
        event->accept();
        Button_OkClick();
        // With no editor to hand over to, closing the last window ends the program;
        // a failed save keeps it open.
        if (!Editor) {
            if (!EndProgram)
                Dialogs().EndProgram(0);
            else if (!EndProgram())
                event->ignore();
        }
        return;
    }
    event->ignore();
    if (Dialogs().AskYesNo(this, QStringLiteral("Desea salir?"))) {
        if (EndProgram)
            EndProgram();
        else
            Dialogs().EndProgram(0);
    }
}

void TForm_Anagrafica::Button_CreaClick()
{
    if (!m_dm || !m_dm->CDSet_Tremavo->isActive())
        return;
    ShowEditor(false);
    EnableCommands(false, false, false);
    EnableGroups(false);
    if (!TypeCentral || TypeCentral->ComboBox1->currentIndex() <= 0) {
        setEnabled(false);
        if (TypeCentral) {
            TypeCentral->Registry = this;
            TypeCentral->show();
            TypeCentral->raise();
            TypeCentral->activateWindow();
            TypeCentral->ComboBox1->setFocus();
        }
        return;
    }
    repaint();
    {
        WaitBoxScope wait(this, this, QStringLiteral("Espere\rCONFIGURACIÓN EN PROCESO..."));
        postRoot();
        if (const TDMResult added = m_dm->AddDataSet(TypeCentral->ComboBox1->currentIndex()); !added)
            Dialogs().Warning(this, added.message());
    }
    TypeCentral->ComboBox1->setCurrentIndex(-1);
    if (hasInstallations()) {
        EnableGroups(true);
    } else {
        EnableCommands(Button_Crea->isEnabled(), false, false);
        EnableGroups(false);
    }
}

void TForm_Anagrafica::Button_EliminaClick()
{
    EnableCommands(false, false, false);
    EnableGroups(false);
    if (!hasInstallations()) {
        Dialogs().Message(this, QStringLiteral("No hay configuraciones activas"));
        EnableCommands(true, false, false);
        return;
    }
    if (Dialogs().AskYesCancel(this, QStringLiteral("Eliminar la configuración seleccionada?"))) {
        ShowEditor(false);
        WaitBoxScope wait(this, this, QStringLiteral("Espere\rEliminación de configuración en proceso..."));
        if (const TDMResult deleted = m_dm->DeleteMasterRecord(); !deleted)
            Dialogs().Warning(this, deleted.message());
    }
    const bool any = hasInstallations();
    ShowEditor(any);
    EnableCommands(true, any, any);
    EnableGroups(any);
    activateWindow();
}

void TForm_Anagrafica::Button_OkClick()
{
    if (!m_dm)
        return;
    postRoot();
    if (AdaptEditor)
        AdaptEditor();
    m_dm->SelectSystem(m_dm->GetSystemType());
    // Without an editor window there is nothing to hand over to: the registry stays.
    if (Editor) {
        hide();
        Editor->show();
        if (EditorShown)
            EditorShown();
    }
    // Opened all the same, with the layout for any other model.
    if (m_dm->GetSystemType() == 0)
        Dialogs().Warning(Editor ? Editor : this, QString::fromUtf8(UnknownModelMessage));
    if (m_dm->Transfer)
        m_dm->Transfer->MessagesSynced = false;
    if (ResetConnection)
        ResetConnection();
    Button_Crea->setEnabled(true);
}

void TForm_Anagrafica::DBGrid1DblClick()
{
    if (hasInstallations())
        DBEdit1->setFocus();
}

// Turns casa into casa.cds and leaves casa.cds alone. The comparison is case-sensitive.
QString TForm_Anagrafica::withCdsExtension(const QString &name) const
{
    return name.right(4) == QLatin1String(".cds") ? name : name + QStringLiteral(".cds");
}

void TForm_Anagrafica::Action2ExecuteImport()
{
    postRoot();
    const QString chosen = Dialogs().OpenFileName(this, ProgramFolder(), CdsFilter);
    if (!chosen.isEmpty() && m_dm) {
        // The database in use is saved first; a refused file leaves it as it was.
        WaitBoxScope wait(this, this, QStringLiteral("Espere por favor..."));
        if (!DatabasePath.isEmpty()) {
            if (const TDMResult saved = m_dm->SaveToFile(DatabasePath); !saved) {
                Dialogs().Warning(this, saved.message());
                showPath();
                return;
            }
        }
        // The chosen file becomes the database in use: no other process may be writing it.
        model::DatabaseLock chosenLock;
        if (!sameFile(chosen, DatabasePath)) {
            if (const TDMResult locked = TDM::LockFile(chosenLock, chosen); !locked) {
                Dialogs().Warning(this, locked.message());
                showPath();
                return;
            }
        }
        if (!m_dm->LoadFromFile(chosen)) {
            Dialogs().Message(this, QStringLiteral("El catalogo no correspone a las tablas"));
            showPath();
            return;
        }
        DatabasePath = QFileInfo(chosen).absoluteFilePath();
        if (chosenLock.isLocked())
            m_dm->AdoptDatabaseLock(std::move(chosenLock));
        const QString folder = QDir(ProgramFolder()).absolutePath();
        const QString target = folder + QLatin1Char('/') + QFileInfo(chosen).fileName();
        if (target != DatabasePath) {
            model::DatabaseLock targetLock;
            if (QFile::exists(target)) {
                Dialogs().Message(this, QStringLiteral("The file is already in the directory ") + folder
                                            + QStringLiteral(" Will not be moved "));
            } else if (QString why; TDM::LockFile(targetLock, target) && copyAtomically(chosen, target, why)
                                    && m_dm->LoadFromFile(target)) {
                DatabasePath = target;
                m_dm->AdoptDatabaseLock(std::move(targetLock));
            } else {
                Dialogs().Message(this, QStringLiteral("Error could not copy the file to the directory ") + folder);
            }
        }
        m_dm->RegDatabase_save();
        enableForContent();
    }
    showPath();
}

void TForm_Anagrafica::Action4ExecuteExport()
{
    if (!m_dm || DatabasePath.isEmpty())
        return;
    postRoot();
    // The export is written from the installations in memory, so a database that cannot
    // be saved where it is (a full disk) can still be saved elsewhere.
    if (const TDMResult saved = m_dm->SaveToFile(DatabasePath); !saved)
        Dialogs().Warning(this, saved.message());
    const QString chosen =
        Dialogs().SaveFileName(this, ProgramFolder(), QFileInfo(DatabasePath).fileName(), CdsFilter);
    if (chosen.isEmpty())
        return;
    const QString target = withCdsExtension(chosen);
    // A copy over the database itself would only risk it.
    if (sameFile(target, DatabasePath))
        return;
    model::DatabaseLock targetLock;
    if (const TDMResult locked = TDM::LockFile(targetLock, target); !locked) {
        Dialogs().Warning(this, locked.message());
        return;
    }
    if (const TDMResult written = m_dm->SaveToFile(target); !written)
        Dialogs().Warning(this, QStringLiteral("Error could not copy the file: ") + written.message());
}

void TForm_Anagrafica::Action3ExecuteNewConfig()
{
    if (!m_dm)
        return;
    const QString chosen = Dialogs().SaveFileName(this, ProgramFolder(), QStringLiteral("*.cds"), CdsFilter);
    if (chosen.isEmpty())
        return;
    const QString archive = withCdsExtension(chosen);
    if (sameFile(archive, DatabasePath)) {
        Dialogs().Warning(this, QStringLiteral("El archivo elegido es la base de datos en uso: elija otro nombre."));
        return;
    }
    ShowEditor(false);
    postRoot();
    {
        WaitBoxScope wait(this, this, QStringLiteral("Espere por favor..."));
        if (const TDMResult saved = m_dm->SaveToFile(DatabasePath); !saved) {
            Dialogs().Warning(this, saved.message());
            return;
        }
        // Nothing is deleted until the archive holds every installation.
        model::DatabaseLock archiveLock;
        if (const TDMResult locked = TDM::LockFile(archiveLock, archive); !locked) {
            Dialogs().Warning(this, locked.message());
            return;
        }
        if (const TDMResult archived = m_dm->SaveToFile(archive); !archived) {
            Dialogs().Warning(this, archived.message());
            return;
        }
        archiveLock.unlock();
        {
            TIni ini(SettingsFilePath());
            if (ini.ok() && !ini.PathDatabase().isEmpty() && !sameFile(ini.PathDatabase(), DatabasePath)) {
                // The emptied database goes to the settings' file only once no other process holds it.
                if (const TDMResult locked = m_dm->LockDatabase(ini.PathDatabase()); locked)
                    DatabasePath = ini.PathDatabase();
                else
                    Dialogs().Warning(this, locked.message());
            }
        }
        ds::DataSet &root = *m_dm->CDSet_Tremavo;
        root.disableControls();
        const TDMResult emptied = m_dm->DeleteAllInstallations();
        root.enableControls();
        if (!emptied) {
            Dialogs().Warning(this, emptied.message());
            showPath();
            return;
        }
    }
    enableForContent();
    showPath();
    activateWindow();
}
