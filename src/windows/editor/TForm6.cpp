/*
 * Builds the editor's main window and carries its commands. The constructor makes data sources,
 * actions, menus, status bar and pages, then the grid engine and the page behaviours; each stage
 * uses objects of the earlier ones, so the order matters. Toolbar buttons, menu items and
 * shortcuts meet in the ActionNExecute slots, which hand transfers to the TComSet core as a page
 * index or a Tab constant with a direction. The action, status and message methods at the end let
 * a transfer drive the window in return. m_highlighted keeps the last accepted tab of each tab
 * widget, which the tab handlers pass on when a hidden page is asked for.
 */
#include "windows/editor/TForm6.h"

#include "model/ControlNames.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "transfer/TComSet.h"
#include "transfer/TransferLists.h"
#include "windows/editor/EditorCaptions.h"
#include "windows/editor/EditorCommands.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/EventLogPage.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/LinkRows.h"
#include "windows/editor/ModelLayout.h"
#include "windows/editor/PageBehaviour.h"
#include "windows/editor/PageBuilder.h"
#include "windows/editor/TPannello115.h"
#include "windows/editor/WirelessPage.h"
#include "windows/link/TComSetForm.h"
#include "windows/link/TForm1.h"
#include "windows/shell/ShellDialogs.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QToolBar>

namespace {

using editorpages::PageNode;

// Text colour of the current tab; highlightTab gives every other tab an invalid colour.
const QColor HighlightedTab{0x00, 0x33, 0x99};

// A command's picture: a rounded tile with a short sign.
QIcon commandIcon(const QColor &colour, const QString &sign)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(colour.darker(140));
    p.drawRoundedRect(QRectF(1.5, 1.5, 21, 21), 4, 4);
    QFont f = p.font();
    f.setBold(true);
    // Two-letter signs such as "TR" get 9 pixels so that they fit the 24-pixel tile; a single sign
    // gets 13.
    f.setPixelSize(sign.size() > 1 ? 9 : 13);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, sign);
    return QIcon(pm);
}

// Link animation: a dot going round, one position per frame.
std::vector<QPixmap> linkAnimation(QSize size)
{
    std::vector<QPixmap> frames;
    // Eight frames lie 45 degrees apart. Frame 0 has the dot at the right; frame 2 has an angle of
    // 90 degrees, and as y grows downwards the dot is then at the bottom, so it runs clockwise.
    constexpr int Count = 8;
    for (int i = 0; i < Count; ++i) {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(3, 3, size.width() - 6, size.height() - 6);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        p.drawEllipse(r);
        p.setBrush(QColor(0x00, 0xA0, 0x30));
        p.setPen(Qt::NoPen);
        const double a = 2 * 3.14159265358979 * i / Count;
        const QPointF c = r.center() + QPointF(std::cos(a) * r.width() / 2, std::sin(a) * r.height() / 2);
        p.drawEllipse(c, 4, 4);
        frames.push_back(pm);
    }
    return frames;
}

// Whether the connected panel matches the installation: 0 none yet, 1 same model, 2 another.
std::vector<QPixmap> modelPictures(QSize size)
{
    std::vector<QPixmap> out;
    // The order is what SetStatusImage indexes: grey, green, red. Moving a colour changes what its
    // callers show.
    const QColor colours[] = {QColor(0xA0, 0xA0, 0xA0), QColor(0x00, 0xA0, 0x30), QColor(0xD0, 0x20, 0x20)};
    for (const QColor &c : colours) {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(c);
        p.setPen(c.darker(150));
        p.drawEllipse(QRectF(4, 4, size.width() - 8, size.height() - 8));
        out.push_back(pm);
    }
    return out;
}

// Titles set narrow where a grid's columns would not fit its page on one line each:
// columns of check boxes and short codes read their titles upright, and long titles
// over short cells take two lines. A field is named whole or by the start it shares
// with its siblings.
struct ShapedTitles {
    QStringView grid;
    widgets::GridColumn::TitleShape shape;
    // The struct has to stay an aggregate: only then do the arrays behind these lists live as long
    // as the table that holds them.
    std::initializer_list<const char16_t *> fields;
};

const ShapedTitles TitleShapes[] = {
    {ctl::UsersGrid, widgets::GridColumn::TitleShape::Upright, {u"_Pz", u"_Grp"}},
    {ctl::TimersGrid, widgets::GridColumn::TitleShape::Upright, {u"_DataEscusione"}},
    {ctl::ZoneReportCodesGrid, widgets::GridColumn::TitleShape::Upright, {u"_FPT_"}},
    {ctl::UserReportCodesGrid, widgets::GridColumn::TitleShape::Upright, {u"_FPT_"}},
    {ctl::SystemReportCodesGrid, widgets::GridColumn::TitleShape::Upright, {u"_Code"}},
    {ctl::OutputFunctionsGrid, widgets::GridColumn::TitleShape::TwoLines,
     {u"_CondFunzionamento", u"_PulseDuration", u"_PulseDelay", u"_AutoReset"}},
    {ctl::Radio433Grid, widgets::GridColumn::TitleShape::TwoLines, {u"_Input"}},
    {ctl::PartitionsGrid, widgets::GridColumn::TitleShape::TwoLines, {u"_TempoUscita"}},
};

void shapeTitles(widgets::DataGrid *g)
{
    for (const ShapedTitles &s : TitleShapes) {
        if (g->objectName() != s.grid)
            continue;
        for (int c = 0; c < g->columnCount(); ++c) {
            // This is a copy, so a new shape reaches the grid only through setGridColumn; the
            // comparison avoids writing back a shape already set.
            widgets::GridColumn col = g->gridColumn(c);
            for (const char16_t *f : s.fields)
                if (col.fieldName.startsWith(QStringView(f)) && col.titleShape != s.shape) {
                    col.titleShape = s.shape;
                    g->setGridColumn(c, col);
                }
        }
    }
}

// The event log's columns keep the widths it gives them, and the timers' exclusion
// columns the least widths their page gives them.
bool hasGivenWidths(const widgets::DataGrid *g)
{
    return g->objectName() == ctl::EventLogGrid;
}

// Widened to titles and rows; a least width the page set below a title's (the timers'
// exclusion columns) stays the column's least width.
void fitToContents(widgets::DataGrid *g)
{
    if (hasGivenWidths(g))
        return;
    // A column's tag is its least width. The tags are copied before the fit, which may change
    // them, so that the timers' exclusion columns can get theirs back.
    std::vector<int> tags;
    for (int c = 0; c < g->columnCount(); ++c)
        tags.push_back(g->gridColumn(c).tag);
    gridutils::FitColumnsToContents(g);
    for (int c = 0; c < g->columnCount(); ++c) {
        widgets::GridColumn col = g->gridColumn(c);
        // Only the tag is put back; the width found by the fit stays as it is.
        if (g->objectName() == ctl::TimersGrid && col.fieldName.startsWith(QLatin1String("_DataEscusione"))
            && col.tag != tags[std::size_t(c)]) {
            col.tag = tags[std::size_t(c)];
            g->setGridColumn(c, col);
        }
    }
}

// The add and remove link commands, in a small bar at the top of each group of links.
void addLinkBars(TForm6 &w)
{
    // createActions gives these two no picture, as they are not on the main toolbar.
    w.Action2->setIcon(commandIcon(QColor(0x20, 0x80, 0x50), QStringLiteral("+")));
    w.Action3->setIcon(commandIcon(QColor(0xA0, 0x20, 0x20), QStringLiteral("−")));
    for (QStringView group : {ctl::OutputUserLinksGroup, ctl::OutputZoneLinksGroup, ctl::PartitionZoneLinksGroup,
                              ctl::GroupPartitionLinksGroup}) {
        auto *box = w.Control<QGroupBox>(group);
        // The bar needs a box layout to be inserted in, so a group without one gets no bar.
        auto *layout = box ? qobject_cast<QBoxLayout *>(box->layout()) : nullptr;
        if (!layout)
            continue;
        auto *bar = new QToolBar(box);
        bar->setObjectName(group.toString() + QStringLiteral("_LinkBar"));
        bar->setIconSize(QSize(20, 20));
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // The same two actions sit in each bar: enabling or disabling one shows in all of them,
        // and linkGrids finds the lists meant when the command runs.
        bar->addAction(w.Action2);
        bar->addAction(w.Action3);
        layout->insertWidget(0, bar);
    }
}

} // namespace

TForm6::TForm6(TDM *dm, const EditorLinks &links, QWidget *parent)
    : QMainWindow(parent), m_dm(dm), m_core(links.ComSet), m_connection(links.ComSetForm), m_trace(links.Form1)
{
    setObjectName(QStringLiteral("Form6"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    setFont(f);
    // The data sources are keyed by name before createPages runs, because the page builder looks
    // them up in this map while it builds. A source without a name cannot be looked up and is left
    // out.
    if (m_dm) {
        for (int i = 0; i < model::TableCount; ++i) {
            const TDataSource *s = m_dm->dataSource(model::TableId(i));
            if (s && s->Name)
                m_sources.insert(QString::fromLatin1(s->Name),
                                 new widgets::DataSource(QString::fromLatin1(s->Name), s->DataSet, this));
        }
    }
    // Actions come before menus, since the menu items connect to them and copy their shortcuts.
    createActions();
    createMenus();
    createStatusBar();
    // Without a core there is no live status, and the live panel is given a null model.
    createPages(m_core ? &m_core->LiveStatus() : nullptr);
    addLinkBars(*this);
    resize(DesignedSize());

    // FormCreate.
    ApplyDesignTexts(this);
    // The captions are applied once every menu, action and page exists; whatever the call returns
    // is kept in m_uncaptioned.
    m_uncaptioned = ApplySpanishCaptions(this);
    styleGrids();
    // The engine needs the finished builder, and behaviours ask for the engine in Attach, so it is
    // made between the two.
    m_engine = std::make_unique<GridEngine>(m_dm, *m_builder, this);
    m_behaviours = MakePageBehaviours();
    for (const auto &b : m_behaviours)
        b->Attach(*this);
    // styleGrids has fitted the grids once already. This second fit takes in what the behaviours
    // changed and, now that the engine exists, the items of the in-place editors.
    FitGridsToContents();
    for (QTabWidget *tabs : findChildren<QTabWidget *>())
        highlightTab(tabs);
    PageControl->setCurrentIndex(0);
    gridutils::SetTabShown(PageControl, editorpages::PstnPage, false);
    gridutils::SetTabShown(Control<QTabWidget>(ctl::ContactIdPages), 1, false);
    {
        TIni ini(SettingsFilePath());
        const t_Placement p = ini.Placem();
        // A stored placement without a positive width and height is ignored, and the window keeps
        // the designed size set above.
        if (p.Widh > 0 && p.Height > 0)
            setGeometry(p.left, p.top, p.Widh, p.Height);
    }
    if (m_dm) {
        // These fields take free text.
        for (ds::Field *field : {m_dm->CDSet_Tremavo_Net_UserName, m_dm->CDSet_Tremavo_Net_PSW,
                                 m_dm->CDSet_Tremavo_Net_Token, m_dm->CDSet_Tremavo_NomeSistema,
                                 m_dm->CDSet_Messaggi_Messaggio})
            if (field)
                field->setEditMask(QString());
        // Its literal "19" would force every year into 19xx.
        if (m_dm->CDSet_ParVari_Data)
            m_dm->CDSet_ParVari_Data->setEditMask(QStringLiteral("!99 >L<LL 0000;1;_"));
    }
    // Connected only now, so the tab changes above ran no handler. That is why PageControlChange
    // is called by hand below, to set the commands for the first page.
    connectPageControls();
    m_eventLog = new EventLogPage(this, m_dm);
    m_wireless = new WirelessPage(this, m_dm);
    PageControlChange();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One frame each half second: the eight frames of the link animation make a full turn in 4
    // seconds.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TForm6::Timer1Timer);
    Timer1->start();
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Once a second, the behaviours of the current page get their Tick.
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TForm6::Timer2Timer);
    Timer2->start();

    // The hidden chords are seen before any control of the window sees the key.
    qApp->installEventFilter(this);
}

// Defaulted here, where the includes make the types behind the unique_ptr members complete, as
// deleting them requires.
TForm6::~TForm6() = default;

TComSet *TForm6::Core() const
{
    return m_core;
}

void TForm6::createActions()
{
    // Stores the new action in the member passed by reference. The object name is set for each; an
    // empty sign means no picture.
    auto make = [this](QAction *&a, const char *name, const QColor &c, const QString &sign) {
        a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        if (!sign.isEmpty())
            a->setIcon(commandIcon(c, sign));
        return a;
    };
    make(Action1, "Action1", QColor(0x30, 0x60, 0xA0), QStringLiteral("D"));
    make(Action20, "Action20", QColor(0x20, 0x80, 0x50), QStringLiteral("G"));
    make(Action18, "Action18", QColor(0x20, 0x70, 0xC0), QStringLiteral("↓"));
    make(Action8, "Action8", QColor(0xC0, 0x70, 0x20), QStringLiteral("↑"));
    make(Action5, "Action5", QColor(0x20, 0x50, 0x90), QStringLiteral("⇊"));
    make(Action6, "Action6", QColor(0x90, 0x50, 0x20), QStringLiteral("⇈"));
    make(Action4, "Action4", QColor(0x60, 0x60, 0x60), QStringLiteral("●"));
    make(Action7, "Action7", QColor(0xA0, 0x20, 0x20), QStringLiteral("×"));
    make(Action24_temp_recv, "Action24_temp_recv", QColor(0x50, 0x50, 0x80), QStringLiteral("TR"));
    make(Action24_temp_send, "Action24_temp_send", QColor(0x80, 0x50, 0x50), QStringLiteral("TS"));
    // These have no picture and no place on the toolbar. The pairs hold the address of each
    // member, so that make can fill it in.
    for (auto [a, name] : {std::pair{&Action2, "Action2"}, {&Action3, "Action3"}, {&Action11, "Action11"},
                           {&Action12, "Action12"}, {&Action13, "Action13"}, {&Action16, "Action16"},
                           {&Action19, "Action19"}, {&Action22, "Action22"}})
        make(*a, name, QColor(), QString());
    // Checkable, so that a click flips the state before Action4Execute reads it.
    Action4->setCheckable(true);
    Action18->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
    Action8->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Q));
    Action5->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    Action6->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));

    connect(Action1, &QAction::triggered, this, &TForm6::Action1Execute);
    connect(Action20, &QAction::triggered, this, &TForm6::Action20Execute);
    connect(Action18, &QAction::triggered, this, &TForm6::Action18Execute);
    connect(Action8, &QAction::triggered, this, &TForm6::Action8Execute);
    connect(Action5, &QAction::triggered, this, &TForm6::Action5Execute);
    connect(Action6, &QAction::triggered, this, &TForm6::Action6Execute);
    // Triggered only by the user: a transfer setting the state runs no command.
    connect(Action4, &QAction::triggered, this, &TForm6::Action4Execute);
    // Leaving by the command goes through closeEvent like the window's own close button, so a
    // running transfer can refuse it.
    connect(Action7, &QAction::triggered, this, &QWidget::close);
    connect(Action2, &QAction::triggered, this, &TForm6::Action2Execute);
    connect(Action3, &QAction::triggered, this, &TForm6::Action3Execute);
    connect(Action24_temp_recv, &QAction::triggered, this, &TForm6::Action24_temp_recvExecute);
    connect(Action24_temp_send, &QAction::triggered, this, &TForm6::Action24_temp_sendExecute);

    ActionToolBar1 = new QToolBar(this);
    ActionToolBar1->setObjectName(QStringLiteral("ActionToolBar1"));
    ActionToolBar1->setOrientation(Qt::Vertical);
    ActionToolBar1->setMovable(false);
    ActionToolBar1->setFloatable(false);
    ActionToolBar1->setIconSize(QSize(24, 24));
    ActionToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (QAction *a : {Action1, Action20, Action18, Action8, Action5, Action6, Action4, Action7, Action24_temp_recv,
                       Action24_temp_send})
        ActionToolBar1->addAction(a);
    // Out of sight until ToggleTestCommands shows them.
    Action24_temp_recv->setVisible(false);
    Action24_temp_send->setVisible(false);
    ActionToolBar1->installEventFilter(this);
    addToolBar(Qt::RightToolBarArea, ActionToolBar1);
}

void TForm6::createMenus()
{
    // Menus and most items are made with empty texts; the constructor applies the captions after
    // all of them exist.
    QMenuBar *bar = menuBar();
    File1 = bar->addMenu(QString());
    File1->setObjectName(QStringLiteral("File1"));
    Anagrafica1 = File1->addAction(QString());
    Anagrafica1->setObjectName(QStringLiteral("Anagrafica1"));
    connect(Anagrafica1, &QAction::triggered, this, &TForm6::Action1Execute);
    File1->addAction(Action22);
    Exit1 = File1->addAction(QString());
    Exit1->setObjectName(QStringLiteral("Exit1"));
    // Runs the close command rather than closing here, so menu and toolbar share one way out.
    connect(Exit1, &QAction::triggered, Action7, &QAction::trigger);

    Connetti1 = bar->addMenu(QString());
    Connetti1->setObjectName(QStringLiteral("Connetti1"));
    SetUpCOM1 = Connetti1->addAction(QString());
    SetUpCOM1->setObjectName(QStringLiteral("SetUpCOM1"));
    connect(SetUpCOM1, &QAction::triggered, this, &TForm6::SetUpCOM1Click);

    Program1 = bar->addMenu(QString());
    Program1->setObjectName(QStringLiteral("Program1"));
    auto item = [this](QAction *&a, const char *name, QAction *runs) {
        a = Program1->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        // The item shows its command's shortcut; bound to the open menu only, it
        // never competes with the command's own.
        a->setShortcut(runs->shortcut());
        a->setShortcutContext(Qt::WidgetShortcut);
        connect(a, &QAction::triggered, runs, &QAction::trigger);
    };
    // The first pair reads and writes the whole installation, the second only the current page.
    item(GetAll, "GetAll", Action5);
    item(SendAll, "SendAll", Action6);
    item(GetTabs, "GetTabs", Action18);
    item(SendTabs, "SendTabs", Action8);

    // The hidden item on the bar itself, ticked and unticked by each choice.
    Debug1 = bar->addAction(QStringLiteral("Debug"));
    Debug1->setObjectName(QStringLiteral("Debug1"));
    Debug1->setCheckable(true);
    connect(Debug1, &QAction::triggered, this, &TForm6::Debug1Click);
    Debug1->setVisible(false);
}

void TForm6::createStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(40);
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < StatusPanelCount; ++i) {
        auto *panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        // Panels 1 and 5 carry the link and model pictures.
        if (i == 1 || i == 5)
            panel->setAlignment(Qt::AlignCenter);
        // Panel 7 takes the room the fixed panels leave, so it alone grows with the window.
        if (i == 7)
            StatusBar1->addWidget(panel, 1);
        else {
            panel->setFixedWidth(StatusPanelWidths[std::size_t(i)]);
            StatusBar1->addWidget(panel);
        }
        StatusPanels[std::size_t(i)] = panel;
    }
    StatusPanels[2]->setText(QStringLiteral("Ver."));
    // The pictures lie 3 pixels in from their panel's corner, sized to it.
    const QSize pictureSize(StatusPanelWidths[1] - 3, 34);
    m_imageList4 = linkAnimation(pictureSize);
    m_imageList3 = modelPictures(pictureSize);
    // The picture labels are children of their panel without a layout, so setGeometry places them,
    // and they go when the panel goes.
    Image1 = new QLabel(StatusPanels[1]);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(3, 3, pictureSize.width(), pictureSize.height());
    Image1->setPixmap(m_imageList4.front());
    Image2 = new QLabel(StatusPanels[5]);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(3, 3, pictureSize.width(), pictureSize.height());
    Image2->setPixmap(m_imageList3.front());
    setStatusBar(StatusBar1);
}

void TForm6::createPages(LiveStatusModel *live)
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(ctl::MainPages.toString());
    setCentralWidget(PageControl);
    // The builder gets two callbacks: one turns a data source name into its object, or null for an
    // unknown name, and the other makes the live status panel for the page node that needs it.
    m_builder = std::make_unique<PageBuilder>(
        [this](QStringView name) { return m_sources.value(name.toString()); },
        [this, live](const PageNode &, QWidget *parent) -> QWidget * {
            // Kept in a member because OpenInstallation later picks the panel's starting tab.
            Pannello1151 = new TPannello115(live, m_dm, parent);
            return Pannello1151;
        });
    // The widgets exist only after this call; Control and Grids depend on it.
    m_builder->Build(PageControl);
}

void TForm6::styleGrids()
{
    QPalette pal;
    for (widgets::DataGrid *g : m_builder->Grids()) {
        QPalette p = g->palette();
        p.setColor(QPalette::Base, gridutils::GridColor);
        g->setPalette(p);
        QFont title = g->horizontalHeader()->font();
        title.setBold(true);
        g->horizontalHeader()->setFont(title);
        QPalette hp = g->horizontalHeader()->palette();
        hp.setColor(QPalette::ButtonText, gridutils::TitleColor.darker(250));
        g->horizontalHeader()->setPalette(hp);
        g->setOption(widgets::DataGrid::RowLines);
        // The standard cell colours until a page's own painting takes over.
        g->setDefaultDrawing(false);
        g->setDrawCellHandler(&gridutils::ColoraGriglia);
        // Titles take their shape before any width is measured, as the fit below widens columns to
        // their titles.
        shapeTitles(g);
        // Each column's minimum is its design width; column 0 keeps its width.
        for (int c = 0; c < g->columnCount(); ++c) {
            widgets::GridColumn col = g->gridColumn(c);
            // The tag has to be set before fitToContents, which reads it as the least width.
            col.tag = c == 0 ? 0 : col.width;
            g->setGridColumn(c, col);
        }
        fitToContents(g);
        gridutils::FixDBGridColumnsWidth(g);
        // A grid given another width (a splitter moved by the user or by code, a scroll
        // bar come or gone) spreads its columns over it again.
        g->viewport()->installEventFilter(this);
    }
    // A title is never shortened; titles that do not fit in a row scroll.
    for (QTabWidget *tabs : findChildren<QTabWidget *>()) {
        tabs->setElideMode(Qt::ElideNone);
        tabs->setUsesScrollButtons(true);
    }
    for (QSplitter *s : PageControl->findChildren<QSplitter *>())
        s->setHandleWidth(10);
    for (auto *c : PageControl->findChildren<widgets::BoundComboBox *>())
        gridutils::ComboBox_AutoWidth(c);
}

void TForm6::connectPageControls()
{
    // findChildren below returns only the tab widgets inside PageControl, so the main one is
    // connected separately.
    connect(PageControl, &QTabWidget::currentChanged, this, [this] { PageControlChange(); });
    for (QTabWidget *tabs : PageControl->findChildren<QTabWidget *>()) {
        connect(tabs, &QTabWidget::currentChanged, this, [this, tabs] {
            // The last accepted tab is passed along for the refusal, or 0 if none was recorded. A
            // refused page is neither highlighted nor recorded.
            if (gridutils::RefuseHiddenPage(tabs, m_highlighted.value(tabs, 0)))
                return;
            highlightTab(tabs);
            const QString n = tabs->objectName();
            if (n == ctl::TelephonePages || n == ctl::WirelessPages
                || n == ctl::Radio868Pages) {
                // Changing between device lists leaves no device chosen for the options: the blank
                // panel covers them and the group loses its title.
                if (QWidget *blank = Control(ctl::NoDeviceOptionsPanel))
                    blank->raise();
                if (auto *g = Control<QGroupBox>(ctl::DeviceOptionsGroup))
                    g->setTitle(QString());
            } else if (n == ctl::ContactIdPages) {
                // The receivers grid is asked to redraw, so that it does not keep what it drew for
                // the other tab.
                if (QWidget *g = Control(ctl::ReceiversGrid))
                    g->update();
            }
        });
    }
}

QSize TForm6::DesignedSize() const
{
    // The designed size covers the area below the menu bar, whereas resize counts the bar as part
    // of the window, so its height is added.
    return DesignedClientSize + QSize(0, menuBar()->sizeHint().height());
}

QWidget *TForm6::Control(QStringView name) const
{
    // Null for as long as the pages are not built, so callers check the result.
    return m_builder ? m_builder->Widget(name) : nullptr;
}

const QList<widgets::DataGrid *> &TForm6::Grids() const
{
    // Unlike Control, this needs the builder to exist: it may be called only after createPages has
    // made it.
    return m_builder->Grids();
}

bool TForm6::TabHighlighted(const QTabWidget *tabs, int index) const
{
    // The default of -1 matches no real tab, so a tab widget that was never highlighted answers
    // false.
    return m_highlighted.value(tabs, -1) == index;
}

void TForm6::highlightTab(QTabWidget *tabs)
{
    QTabBar *bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        // An invalid colour leaves the tab to the bar's own text colour, which follows
        // the window being enabled again (it is disabled while the registry shows).
        bar->setTabTextColor(i, i == tabs->currentIndex() ? HighlightedTab : QColor());
    // Recorded after the colours are set: this is the tab that the handlers offer the next time a
    // hidden page is refused.
    m_highlighted.insert(tabs, tabs->currentIndex());
    // Grids of a page that was hidden have not been fitted to their real width yet;
    // they are once its layout has run.
    if (QWidget *page = tabs->currentWidget()) {
        // The page is the timer's context object, so the call is dropped if the page is deleted
        // first. The visibility test skips grids on inner tabs that are still hidden; those are
        // fitted when their own tab is chosen.
        QTimer::singleShot(0, page, [page] {
            for (widgets::DataGrid *g : page->findChildren<widgets::DataGrid *>())
                if (g->isVisible())
                    gridutils::FixDBGridColumnsWidth(g);
        });
    }
}

void TForm6::PageControlChange()
{
    // A page the model does not have is never current, whoever asked for it.
    if (gridutils::RefuseHiddenPage(PageControl, m_highlighted.value(PageControl, 0)))
        return;
    highlightTab(PageControl);
    const int page = PageControl->currentIndex();
    // The page decides which commands are enabled: monitoring and the four transfer commands are
    // switched separately.
    const editorcommands::PageCommands allowed = editorcommands::CommandsForPage(page);
    Action4->setEnabled(allowed.monitoring);
    for (QAction *a : {Action5, Action6, Action8, Action18})
        a->setEnabled(allowed.transfers);
    // Leaving the test page ends live monitoring; any other transfer goes on.
    if (!allowed.monitoring && m_core && m_core->Session().TransferBusy && Action4->isChecked()) {
        // setChecked does not emit triggered, so the slot is called by hand; it reads the cleared
        // state and sends the command that ends monitoring.
        Action4->setChecked(false);
        Action4Execute();
    }
    PageControl->update();
}

// ---------------------------------------------------------------------------
// Commands

void TForm6::Action1Execute()
{
    // A callback set from outside the window; while it is empty the command does nothing.
    if (ShowRegistry)
        ShowRegistry();
}

void TForm6::Action20Execute()
{
    if (!m_dm)
        return;
    // An open edit is posted first so that the file includes it; a failure is only reported.
    if (const TDMResult posted = m_dm->CheckBrowseMode(*m_dm->CDSet_Tremavo); !posted)
        Dialogs().Warning(this, posted.message());
    // Saved whether or not the pending edit could be posted.
    const TDMResult saved = m_dm->SaveToFile(DatabasePath);
    if (!saved)
        Dialogs().Warning(this, saved.message());
}

std::pair<widgets::DataGrid *, widgets::DataGrid *> TForm6::linkGrids() const
{
    // The pair is the list of candidates first, then the list of existing links; both are null on
    // a page without links, which the link commands check.
    auto grid = [this](QStringView name) { return Control<widgets::DataGrid>(name); };
    auto shown = [this](QStringView name) {
        QWidget *g = Control(name);
        // Visibility is asked relative to PageControl, so the answer does not depend on the window
        // itself being on screen.
        return g && g->isVisibleTo(PageControl);
    };
    switch (PageControl->currentIndex()) {
    case 6:
        return {grid(ctl::PartitionZoneCandidatesGrid), grid(ctl::PartitionZoneLinksGrid)};
    case 7:
        return {grid(ctl::GroupPartitionCandidatesGrid), grid(ctl::GroupPartitionLinksGrid)};
    case 2:
        // The outputs page has two link groups. The zone links are tried first, then the user
        // links; with neither shown there is nothing to link.
        if (shown(ctl::OutputZoneLinksGroup))
            return {grid(ctl::OutputZoneCandidatesGrid), grid(ctl::OutputZoneLinksGrid)};
        if (shown(ctl::OutputUserLinksGroup))
            return {grid(ctl::OutputUserCandidatesGrid), grid(ctl::OutputUserLinksGrid)};
        break;
    default:
        break;
    }
    return {nullptr, nullptr};
}

void TForm6::Action2Execute()
{
    const auto [source, links] = linkGrids();
    if (!source || !links || !source->dataSet() || !links->dataSet())
        return;
    linkrows::AddLinks(*source->dataSet(), source->selectedBookmarks(), *links->dataSet());
    // The selection has been used up, so it is cleared and the command switched off; a second
    // click cannot add the same rows again.
    source->clearRowSelection();
    Action2->setEnabled(false);
}

void TForm6::Action3Execute()
{
    const auto [source, links] = linkGrids();
    if (!links || !links->dataSet())
        return;
    // Without selected rows nothing is removed, but the command is still switched off below.
    if (links->selectedRowCount() > 0)
        linkrows::RemoveLinks(*links->dataSet(), links->selectedBookmarks());
    links->clearRowSelection();
    Action3->setEnabled(false);
}

void TForm6::startTransfer(int tabCmd, bool write)
{
    // The number is either a page index or one of the Tab constants for whole transfers,
    // monitoring and service commands. Without a core nothing is sent.
    if (m_core)
        m_core->RecicleCommand(tabCmd, write);
}

void TForm6::Action18Execute()
{
    const int page = PageControl->currentIndex();
    // Asked again here although PageControlChange disables the action, because SetActionEnabled
    // can enable it whatever the page. The page index itself is the command number.
    if (editorcommands::TransfersAllowedOn(page))
        startTransfer(page, false);
}

void TForm6::Action8Execute()
{
    const int page = PageControl->currentIndex();
    // The same page number as for reading; only the direction flag differs.
    if (editorcommands::TransfersAllowedOn(page))
        startTransfer(page, true);
}

void TForm6::Action5Execute()
{
    if (!editorcommands::TransfersAllowedOn(PageControl->currentIndex()))
        return;
    // Reading everything replaces the installation being edited, so the user has to agree first.
    if (Dialogs().WarnYesNo(this, QStringLiteral("Desea sobreescribir la configuración existente ?")))
        startTransfer(TabReadAll, false);
}

void TForm6::Action6Execute()
{
    if (editorcommands::TransfersAllowedOn(PageControl->currentIndex()))
        startTransfer(TabWriteAll, true);
}

void TForm6::Action4Execute()
{
    // By the time this runs the state is already the new one, flipped by the click or cleared by
    // PageControlChange: checked means start, unchecked means stop.
    if (Action4->isChecked()) {
        startTransfer(TabLiveMonitoringOn, false);
    } else {
        if (m_core)
            m_core->Timer1.stop();
        startTransfer(TabLiveMonitoringOff, false);
    }
}

void TForm6::runServiceCommand(bool write)
{
    if (!isVisible())
        return;
    // Only an AskAgain answer goes round again, through the continue that applies to this loop;
    // every other kind returns.
    for (;;) {
        const std::optional<QString> answer =
            Dialogs().AskText(this, QString::fromLatin1(editorcommands::ServiceInputTitle),
                              QString::fromLatin1(editorcommands::ServiceInputPrompt),
                              QString::fromLatin1(editorcommands::ServiceInputDefault));
        const editorcommands::ServiceAnswer a = editorcommands::ParseServiceAnswer(answer);
        switch (a.kind) {
        case editorcommands::ServiceAnswer::AskAgain:
            continue;
        case editorcommands::ServiceAnswer::Nothing:
            return;
        case editorcommands::ServiceAnswer::Refused:
            Dialogs().Message(this, QString::fromUtf8(editorcommands::ServiceRefusedMessage));
            return;
        case editorcommands::ServiceAnswer::Section:
            if (write) {
                // The section goes into byte 1 of the stored sequence before startTransfer.
                // Reading and writing have a sequence each, so a section chosen for one does not
                // touch the other.
                if (m_core)
                    m_core->Session().ServiceWriteSequence[1] = std::uint8_t(a.section);
                startTransfer(TabServiceWrite, true);
            } else {
                if (m_core)
                    m_core->Session().ServiceReadSequence[1] = std::uint8_t(a.section);
                startTransfer(TabServiceRead, false);
            }
            return;
        }
    }
}

void TForm6::Action24_temp_recvExecute()
{
    runServiceCommand(false);
}

void TForm6::Action24_temp_sendExecute()
{
    runServiceCommand(true);
}

void TForm6::SetUpCOM1Click()
{
    if (!m_connection)
        return;
    QComboBox *choice = m_connection->ComboBox1;
    const QString previous = choice->currentText();
    {
        // Refilling the list would report each passing choice. The signals are held back, and
        // ComboBox1Change runs once below with the final one.
        const QSignalBlocker quiet(choice);
        m_connection->EnumComPort();
        const int found = choice->findText(previous, Qt::MatchExactly);
        // A port that has gone falls back to the first entry; in an empty list index 0 selects
        // nothing.
        choice->setCurrentIndex(found < 0 ? 0 : found);
    }
    m_connection->ComboBox1Change();
    m_connection->show();
}

void TForm6::Debug1Click()
{
    // Only ticking acts: unticking leaves an open trace window as it is.
    if (Debug1->isChecked() && m_trace)
        m_trace->show();
}

void TForm6::ToggleCloudManagement()
{
    // Compared with its own parent, the group reports its own shown state. Plain isVisible would
    // be false while another page is current, and the chord could then never hide the group.
    if (QWidget *g = Control(ctl::RelayHostGroup))
        g->setVisible(!g->isVisibleTo(g->parentWidget()));
}

void TForm6::ToggleDebugMenu()
{
    // Only the menu entry is shown or hidden; its tick and the trace window stay as they are.
    Debug1->setVisible(!Debug1->isVisible());
}

void TForm6::ToggleTestCommands()
{
    // Each action flips its own state; both start hidden and are changed together here.
    Action24_temp_recv->setVisible(!Action24_temp_recv->isVisible());
    Action24_temp_send->setVisible(!Action24_temp_send->isVisible());
}

// ---------------------------------------------------------------------------
// Timers

void TForm6::Timer1Timer()
{
    // Without a connected panel the dot stands still on its last frame.
    if (!m_core || !m_core->Session().PanelConnected || m_imageList4.empty())
        return;
    // Wraps from frame 7 back to 0.
    m_frame = (m_frame + 1) % int(m_imageList4.size());
    Image1->setPixmap(m_imageList4[std::size_t(m_frame)]);
}

void TForm6::Timer2Timer()
{
    const int page = PageControl->currentIndex();
    // Every behaviour registered for the current page is ticked, and those of other pages rest.
    for (const auto &b : m_behaviours)
        if (b->Page() == page)
            b->Tick(*this);
}

// ---------------------------------------------------------------------------
// Lifecycle

void TForm6::ExitProgramma()
{
    TIni ini(SettingsFilePath());
    // If the settings file cannot be used, nothing is stored and closing goes on.
    if (!ini.ok())
        return;
    ini.setPathDatabase(DatabasePath);
    const QRect g = geometry();
    // geometry() leaves out the window frame, as does the setGeometry call that restores it in the
    // constructor. Mixing it with frameGeometry would shift the window at each start.
    ini.setPlacem({g.left(), g.top(), g.width(), g.height()});
    // Without a connection window there is no scroll bar to read, and 180 is stored.
    ini.setTimeout(m_connection ? m_connection->ScrollBar1->value() : 180);
}

void TForm6::closeEvent(QCloseEvent *event)
{
    // As the progress dialog: while a transfer runs, leaving would save a half-received
    // installation.
    if (m_core && m_core->Session().TransferBusy) {
        event->ignore();
        return;
    }
    // The settings are written before EndProgram is asked, so they are stored even when the close
    // is then refused.
    ExitProgramma();
    // EndProgram answers false to keep the window open; with no callback set the window simply
    // closes.
    if (EndProgram && !EndProgram()) {
        // The save failed and the user has been told: the editor stays with every edit,
        // to be left again once there is room, or exported elsewhere.
        event->ignore();
        return;
    }
    event->accept();
}

void TForm6::FormResize()
{
    // Repaints are only requested here, so they are drawn after the columns below have their new
    // widths.
    RepaintAll();
    for (widgets::DataGrid *g : Grids()) {
        gridutils::FixDBGridColumnsWidth(g);
        g->viewport()->update();
    }
}

void TForm6::FitGridsToContents()
{
    // The order counts: first the contents, then the editor items, which may need more room, then
    // the spread over each grid's width, and last the splitters, which share their room by the
    // least widths found.
    for (widgets::DataGrid *g : Grids())
        fitToContents(g);
    // A column an in-place editor serves shows its items: it is wide enough for each.
    if (m_engine)
        m_engine->ForEachEditorColumn([](widgets::DataGrid *g, const QString &field, const QStringList &items) {
            gridutils::FitColumnToTexts(g, field, items, true);
        });
    for (widgets::DataGrid *g : Grids())
        gridutils::FixDBGridColumnsWidth(g);
    // Lists side by side whose columns fit the page only when each has the room its
    // columns need: the partitions beside the zones, the three 4+2 code lists.
    for (QStringView name : {ctl::PartitionsSplitter, ctl::PartitionZonesSplitter, ctl::ReportCodesSplitter,
                             ctl::UserSystemCodesSplitter})
        gridutils::ShareByLeastWidths(Control<QSplitter>(name));
}

void TForm6::OpenInstallation(int model)
{
    // The model's layout is applied first, so that the fit and the choice of tabs work on the
    // pages it leaves.
    modellayout::Apply(*this, model);
    FitGridsToContents();
    for (QTabWidget *tabs : {PageControl, Control<QTabWidget>(ctl::ContactIdPages)}) {
        if (!tabs)
            continue;
        // No signal is sent if tab 0 is already current, so highlightTab is called by hand to
        // refresh the colours and the recorded tab.
        tabs->setCurrentIndex(0);
        highlightTab(tabs);
    }
    // The test page starts on its 433 MHz devices where the model has them, and shows
    // which of its pages is current either way.
    if (QTabWidget *live = Pannello1151 ? Pannello1151->PageControl1 : nullptr) {
        // Where the first tab is hidden for this model, the panel stays on its current one.
        if (live->isTabVisible(0))
            live->setCurrentIndex(0);
        // Called directly, since an unchanged index would send no signal.
        Pannello1151->PageControl1Change(live->currentIndex());
    }
    SetStatusImage(2);
}

void TForm6::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A resize can arrive before the pages exist, and FormResize uses the builder without checking
    // it.
    if (m_builder)
        FormResize();
}

void TForm6::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only now do the grids have their real place on screen, so the columns are spread again.
    FormResize();
}

bool TForm6::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the whole application and sees the events of every object, so each branch
    // first narrows down the event type and the receiver.
    if (event->type() == QEvent::Resize) {
        auto *w = qobject_cast<QWidget *>(watched);
        // Only the viewport counts: headers and scroll bars are also children of the grid, and
        // their resizing says nothing about the room for columns.
        if (auto *g = w ? qobject_cast<widgets::DataGrid *>(w->parentWidget()) : nullptr; g && g->viewport() == w)
            gridutils::FixDBGridColumnsWidth(g);
    }
    // The command hints show only while the window takes input (the registry disables it).
    // The hint is asked of the command's own button, not of the bar.
    if (event->type() == QEvent::ToolTip && !isEnabled()) {
        auto *w = qobject_cast<QWidget *>(watched);
        // Returning true swallows the event, so no hint appears.
        if (w && (w == ActionToolBar1 || ActionToolBar1->isAncestorOf(w)))
            return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key press reaches the native window object before the widget; the cast to QWidget
        // skips that first pass, which would otherwise flip each chord twice. Keys typed in
        // dialogs have another window and are ignored. The modifiers must match exactly, so
        // Ctrl+Shift+Alt+F9 does nothing.
        if (w && w->window() == this && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            switch (key->key()) {
            // Returning true ends the key press here, so neither the focused control nor its
            // parents receive it.
            case Qt::Key_F9: ToggleCloudManagement(); return true;
            case Qt::Key_F8: ToggleDebugMenu(); return true;
            case Qt::Key_F10: ToggleTestCommands(); return true;
            default: break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// TransferWindows

QAction *TForm6::action(EditorAction a) const
{
    // Translates the transfer side's names into the window's actions. A value without a case gives
    // null, which the callers below treat as nothing to do.
    switch (a) {
    case EditorAction::Action1: return Action1;
    case EditorAction::Action4: return Action4;
    case EditorAction::Action5: return Action5;
    case EditorAction::Action6: return Action6;
    case EditorAction::Action7: return Action7;
    case EditorAction::Action8: return Action8;
    case EditorAction::Action13: return Action13;
    case EditorAction::Action18: return Action18;
    case EditorAction::Action19: return Action19;
    }
    return nullptr;
}

void TForm6::SetActionEnabled(EditorAction a, bool enabled)
{
    if (QAction *x = action(a))
        x->setEnabled(enabled);
}

bool TForm6::ActionChecked(EditorAction a) const
{
    const QAction *x = action(a);
    // False for an unknown action as well as for an unchecked one.
    return x && x->isChecked();
}

void TForm6::SetActionChecked(EditorAction a, bool checked)
{
    if (QAction *x = action(a)) {
        // Only a checkable action can hold a checked state, and createActions makes only Action4
        // so.
        x->setCheckable(true);
        x->setChecked(checked);
    }
}

void TForm6::SetActionImageIndex(EditorAction a, int index)
{
    // Monitoring is the one command whose picture follows its state; requests for others are
    // ignored.
    if (a != EditorAction::Action4)
        return;
    // 19: monitoring runs; anything else: idle.
    Action4->setIcon(commandIcon(index == 19 ? QColor(0x00, 0xA0, 0x30) : QColor(0x60, 0x60, 0x60),
                                 QStringLiteral("●")));
}

void TForm6::SetStatusText(int panel, const QString &text)
{
    // A panel number outside the bar is ignored.
    if (panel >= 0 && panel < StatusPanelCount)
        StatusPanels[std::size_t(panel)]->setText(text);
}

void TForm6::SetStatusImage(int index)
{
    // Valid indexes are 0 to 2, the pictures made by modelPictures; any other leaves the present
    // picture.
    if (index >= 0 && index < int(m_imageList3.size()))
        Image2->setPixmap(m_imageList3[std::size_t(index)]);
}

void TForm6::RepaintToolBar()
{
    // repaint draws at once, where update would wait for the event loop, so a state just set is
    // visible even if the caller goes on working.
    ActionToolBar1->repaint();
}

void TForm6::RepaintWindow()
{
    repaint();
}

void TForm6::RepaintAll()
{
    PageControl->update();
    for (QGroupBox *g : findChildren<QGroupBox *>())
        g->update();
    for (QSplitter *s : findChildren<QSplitter *>())
        s->update();
    // A grid draws its cells on its viewport, so that is the widget to update, not the grid.
    for (widgets::DataGrid *g : Grids())
        g->viewport()->update();
    update();
}

void TForm6::EnableWindow()
{
    // Makes the window take input again after it was disabled; the command hints return with it,
    // as eventFilter holds them back only while it is disabled.
    setEnabled(true);
}

void TForm6::ShowMessage(const QString &text)
{
    Dialogs().Message(this, text);
}

void TForm6::ShowWarning(const QString &text)
{
    Dialogs().Warning(this, text);
}

bool TForm6::AskYesNo(const QString &text)
{
    return Dialogs().AskYesNo(this, text);
}
