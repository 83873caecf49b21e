/*
 * Builds a panel that shows a control unit's live state and keeps it in step with the status
 * model. The constructor builds the upper and lower areas first, because the later steps hide a
 * page, fill in names and paint bars on widgets made there. After that, data takes two paths:
 * LEDs, labels and level bars are set by ShowLiveStatus when the model reports a change, while the
 * 868 MHz grids store no values and read the model and the TEXT_ name arrays each time a cell is
 * painted. SetUpDateFlag refills those names from the device table, and hovering over a zone or
 * output LED looks up its record for a short hint.
 */
#include "windows/editor/TPannello115.h"

#include "model/TDM.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/DataSource.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/LevelBar.h"
#include "windows/editor/StatusPictures.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using editor::DrawGrid;
using widgets::Colors;

namespace {

const QColor PureRed{255, 0, 0};
// How long a hint stays up after the last hover that showed one.
constexpr int HintMs = 2000;

// The content keeps its own size, so a small view scrolls instead of squeezing cells placed by
// pixel; callers must therefore size the content first. The scroll area takes ownership of it. A
// null parent is fine as long as a splitter or layout adopts the box later.
QScrollArea *scrollBox(const char *name, QWidget *content, QWidget *parent)
{
    auto *box = new QScrollArea(parent);
    box->setObjectName(QLatin1String(name));
    box->setWidget(content);
    box->setWidgetResizable(false);
    box->setFrameShape(QFrame::NoFrame);
    return box;
}

// Plain text is forced because some labels later show text from the live status or the tables,
// which Qt could otherwise take for markup.
QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QGroupBox *groupBox(const char *name, const QString &title, QWidget *parent)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

// The palette colour alone is not enough: Qt fills a child's background with it only when
// autoFillBackground is on.
void onWhite(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The tag is the zero-based index of what the LED shows; for zones and outputs, showHint turns it
// into a record number.
ThhALed *statusLed(QWidget *parent, int tag, const QColor &on, const QColor &off)
{
    auto *led = new ThhALed(parent);
    led->ChangeBlink(false);
    led->SetTag(tag);
    led->SetTrueColor(on);
    led->SetFalseColor(off);
    return led;
}

// Columns of the 868 MHz grids.
enum class Col { Name, T, S, C1, C2, C3, Bat, Sig };

// The position in cols is the grid column, so a grid painted with a scheme needs the same number
// of columns, in the same order as its width list. The title is both the header of column 0 and
// the text buildGrid868 measures.
struct Scheme {
    const char *title;
    std::vector<Col> cols;
};

const Scheme DeviceScheme{"DISPOSITIVOS", {Col::Name, Col::T, Col::S, Col::C1, Col::C2, Col::C3, Col::Bat, Col::Sig}};
const Scheme SirenScheme{"SIRENA", {Col::Name, Col::T, Col::S, Col::Bat, Col::Sig}};
const Scheme TelecScheme{"MANDOS", {Col::Name, Col::Bat, Col::Sig}};
const Scheme KeyboardScheme{"RADIO KEYBOARD", {Col::Name, Col::T, Col::S, Col::Bat, Col::Sig}};
const Scheme RepeaterScheme{"RADIO REPEATER", {Col::Name, Col::T, Col::S, Col::Bat, Col::Sig}};

// One class of entries as a grid reads it.
struct ClassView {
    // These pointers are borrowed from the panel's name array and the model's data. A view is made
    // for one cell and dropped after it, so it must not be stored.
    const QString *names;
    const TLedRecord *leds;
    const int *battery;
    const int *signal;
    int count;
};

template <std::size_t N, int M>
ClassView view(const std::array<QString, N> &names, const ZirelClassState<M> &state)
{
    // Ties each name array to the class state of the same length, so the single count M bounds all
    // four pointers.
    static_assert(int(N) == M);
    return {names.data(), state.leds.data(), state.battery.data(), state.signal.data(), M};
}

} // namespace

// Both live and dm may be null: without live the bars stay empty and the 868 MHz cells are not
// painted, and without dm there are no hints or device names.
TPannello115::TPannello115(LiveStatusModel *live, TDM *dm, QWidget *parent)
    : QFrame(parent)
    , ImageList1(statuspictures::StatePictures())
    , ImageList2(statuspictures::LevelPictures())
    , m_live(live)
{
    // The small type the grids' fixed column widths were made for.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    // Only showHint starts this timer; its time-out takes the hint away.
    Timer2 = new QTimer(this);
    Timer2->setInterval(HintMs);
    connect(Timer2, &QTimer::timeout, this, &TPannello115::Timer2Timer);

    buildUpperArea();
    buildLowerArea();
    // The upper group has a fixed height, so the lower one, index 1, is given the stretch and
    // takes the height left over.
    Splitter_di_mezzo = new QSplitter(Qt::Vertical, this);
    Splitter_di_mezzo->setObjectName(QStringLiteral("Splitter_di_mezzo"));
    Splitter_di_mezzo->addWidget(GroupBox2);
    Splitter_di_mezzo->addWidget(GroupBox3);
    Splitter_di_mezzo->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter_di_mezzo);

    // The hint belongs to the panel itself and to no layout, so it can float over either area;
    // showHint places it.
    LLabel = label("LLabel", QString(), this);
    LLabel->setFrameShape(QFrame::Box);
    LLabel->setMargin(2);
    onWhite(LLabel);
    LLabel->hide();

    // Placeholders "--1" to "--40" stand in the name column until SetUpDateFlag finds a row for
    // the device.
    for (int i = 0; i < 40; ++i)
        TEXT_TELEC[std::size_t(i)] = QStringLiteral("--") + QString::number(i + 1);
    for (auto *names : {&TEXT_SIRENA, &TEXT_KEYBOARD, &TEXT_REPEATER})
        for (int i = 0; i < 8; ++i)
            (*names)[std::size_t(i)] = QStringLiteral("--") + QString::number(i + 1);
    for (int i = 0; i < 64; ++i)
        TEXT_DEVICE[std::size_t(i)] = QStringLiteral("--") + QString::number(i + 1);

    // The 433 MHz page starts highlighted but hidden; the registry shows it for the
    // models that have one.
    m_highlighted.assign(std::size_t(PageControl1->count()), false);
    // Page 0 must be marked before the signal is connected, since PageControl1Change looks for the
    // marked page to know where it came from.
    m_highlighted[0] = true;
    PageControl1->tabBar()->setTabTextColor(0, palette().color(QPalette::Highlight));
    // Undoes the hiding done in buildRadio433; from here on it is the hidden tab that keeps the
    // grid out of view.
    DrawGrid1->setVisible(true);
    gridutils::SetTabShown(PageControl1, 0, false);
    // Connected after the tab is hidden, so a page change caused by the hiding does not reach the
    // handler.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TPannello115::PageControl1Change);

    // The panel makes its own data sources over the data module's sets and owns them as children.
    if (dm) {
        RDataSourceIngressi = new widgets::DataSource(QLatin1String(dm->DataSource_Ingressi.Name),
                                                      dm->DataSource_Ingressi.DataSet, this);
        RDataSourceRadioDeviceZirel = new widgets::DataSource(
            QLatin1String(dm->DataSource_RadioDeviceZirel.Name), dm->DataSource_RadioDeviceZirel.DataSet, this);
        RDataSourceUscite =
            new widgets::DataSource(QLatin1String(dm->DataSource_Uscite.Name), dm->DataSource_Uscite.DataSet, this);
    }

    // An update that came before this panel existed will not be signalled again, so it is shown at
    // once.
    if (m_live) {
        connect(m_live, &LiveStatusModel::Changed, this, &TPannello115::ShowLiveStatus);
        if (m_live->Updates > 0)
            ShowLiveStatus();
    }
    // With nothing received yet both bars are drawn at level 0; otherwise their labels would have
    // no picture at all.
    if (!m_live || m_live->Updates == 0) {
        paintBar(Image_GSM_SIGNAL, Panel_GSM_SIGNAL, QStringLiteral("%"), 0);
        paintBar(Image_BATTERY, Panel_Battery, QString(), 0);
    }
}

TPannello115::~TPannello115() = default;

void TPannello115::buildUpperArea()
{
    GroupBox2 = groupBox("GroupBox2", QString(), this);
    GroupBox2->setFixedHeight(321);
    UpperSplitter = new QSplitter(Qt::Horizontal, GroupBox2);
    UpperSplitter->setObjectName(QStringLiteral("UpperSplitter"));
    auto *layout = new QHBoxLayout(GroupBox2);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(UpperSplitter);

    buildInputs();
    buildOutputs();
    buildStateColumn();

    DrawGrid8 = new DrawGrid;
    DrawGrid8->setObjectName(QStringLiteral("DrawGrid8"));
    buildGrid868(DrawGrid8, 5, 9, {93, 18, 18, 110, 98}, RepeaterScheme.title);
    DrawGrid8->OnDrawCell = [this](QPainter &p, int c, int r, const QRect &rc) { DrawGrid8DrawCell(p, c, r, rc); };
    // CellsSize leaves out the frame, which is added on both sides: a frame width of 1 adds 2
    // pixels each way.
    DrawGrid8->setFixedSize(DrawGrid8->CellsSize() + QSize(2, 2) * DrawGrid8->frameWidth());
    ScrollBox4 = scrollBox("ScrollBox4", DrawGrid8, UpperSplitter);

    // ScrollBox4 was created as a child of the splitter and so is already in it; adding it again
    // after the others moves it to the end. The stretch factor for index 3 below depends on this
    // order.
    UpperSplitter->addWidget(ScrollBox_Inputs);
    UpperSplitter->addWidget(ScrollBox_Outputs);
    UpperSplitter->addWidget(ScrollBox1);
    UpperSplitter->addWidget(ScrollBox4);
    // Each column starts wide enough for what it holds.
    QList<int> widths;
    // The scroll bar's width is counted in, so that a column too tall for the fixed height can
    // scroll without covering its right edge.
    for (QScrollArea *box : {ScrollBox_Inputs, ScrollBox_Outputs, ScrollBox1, ScrollBox4})
        widths << box->widget()->sizeHint().width() + box->verticalScrollBar()->sizeHint().width();
    UpperSplitter->setSizes(widths);
    UpperSplitter->setStretchFactor(3, 1);
}

// Lays out 64 zones as four blocks of 16 rows, each block a caption column followed by an LED
// column.
void TPannello115::buildInputs()
{
    GroupBox_Inputs = groupBox("GroupBox_Inputs", QString(), nullptr);
    DrawGrid2 = new DrawGrid(GroupBox_Inputs);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->SetDefaultRowHeight(16);
    DrawGrid2->SetSize(8, 16);
    DrawGrid2->SetColWidths({66, 17, 68, 16, 64, 16, 64, 16});
    QFont bold = DrawGrid2->font();
    bold.setBold(true);
    DrawGrid2->setFont(bold);
    DrawGrid2->FitToCells();
    for (int i = 0; i < 64; ++i) {
        ThhALed *led = statusLed(DrawGrid2->Host(), i, PureRed, palette().color(QPalette::Highlight));
        led->setObjectName(QStringLiteral("LEDInputs%1").arg(i));
        connect(led, &ThhALed::OnMouseEnter, this, &TPannello115::OnMouseEnter);
        QLabel *text = label("", QStringLiteral("ZONA ") + QString::number(i + 1), DrawGrid2->Host());
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setProperty("Tag", i);
        // Integer division picks the block and the remainder the row. For i = 37, 37 / 16 = 2
        // gives caption column 4 and LED column 5, and 37 % 16 = 5 gives row 5; the caption reads
        // "ZONA 38".
        const int col = (i / 16) * 2;
        const int row = i % 16;
        text->setGeometry(DrawGrid2->CellRect(col, row));
        led->setGeometry(DrawGrid2->CellRect(col + 1, row));
        LEDInputs[std::size_t(i)] = led;
        TextInputs[std::size_t(i)] = text;
    }
    auto *layout = new QVBoxLayout(GroupBox_Inputs);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(DrawGrid2);
    // The scroll box does not resize its content, so the group must take its full size before it
    // is handed over.
    GroupBox_Inputs->adjustSize();
    ScrollBox_Inputs = scrollBox("ScrollBox_Inputs", GroupBox_Inputs, nullptr);
}

void TPannello115::buildOutputs()
{
    GroupBox_Outputs = groupBox("GroupBox_Outputs", QString(), nullptr);
    DrawGrid3 = new DrawGrid(GroupBox_Outputs);
    DrawGrid3->setObjectName(QStringLiteral("DrawGrid3"));
    DrawGrid3->SetDefaultRowHeight(16);
    DrawGrid3->SetSize(2, 17);
    DrawGrid3->SetColWidths({71, 24});
    QFont bold = DrawGrid3->font();
    bold.setBold(true);
    DrawGrid3->setFont(bold);
    DrawGrid3->FitToCells();
    // One output per row: the caption in column 0 and the LED in column 1, both at row i. The tag
    // i leads the hint to record i + 1.
    for (int i = 0; i < 17; ++i) {
        ThhALed *led = statusLed(DrawGrid3->Host(), i, Colors::fromBgr(0x00FFFF), palette().color(QPalette::Highlight));
        led->setObjectName(QStringLiteral("LEDOutputs%1").arg(i));
        led->ChangeStyle(LEDHorizontal);
        connect(led, &ThhALed::OnMouseEnter, this, &TPannello115::OnMouseEnterout);
        QLabel *text = label("", QStringLiteral("SALIDA ") + QString::number(i + 1), DrawGrid3->Host());
        text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        text->setProperty("Tag", i);
        text->setGeometry(DrawGrid3->CellRect(0, i));
        led->setGeometry(DrawGrid3->CellRect(1, i));
        LEDOutputs[std::size_t(i)] = led;
        TextOutputs[std::size_t(i)] = text;
    }
    auto *layout = new QVBoxLayout(GroupBox_Outputs);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(DrawGrid3);
    GroupBox_Outputs->adjustSize();
    ScrollBox_Outputs = scrollBox("ScrollBox_Outputs", GroupBox_Outputs, nullptr);
}

void TPannello115::buildStateColumn()
{
    // Made without a parent; the scroll box at the end of this method takes it over.
    auto *column = new QWidget;
    onWhite(column);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    GroupBox_Battery = groupBox("GroupBox_Battery", QStringLiteral("  BATERIA  "), column);
    Panel_Battery = new QFrame(GroupBox_Battery);
    Panel_Battery->setObjectName(QStringLiteral("Panel_Battery"));
    Image_BATTERY = label("Image_BATTERY", QString(), Panel_Battery);
    // paintBar makes its picture as large as this label, so the fixed size also sets the size of
    // the bar.
    Image_BATTERY->setFixedSize(128, 19);
    (new QHBoxLayout(Panel_Battery))->addWidget(Image_BATTERY);
    Panel_Battery->layout()->setContentsMargins(0, 0, 0, 0);
    auto *battery = new QHBoxLayout(GroupBox_Battery);
    battery->setContentsMargins(6, 2, 6, 4);
    battery->addWidget(Panel_Battery);

    GroupBox_Stato = groupBox("GroupBox_Stato", QString(), column);
    Label_TamperCentrale = label("Label_TamperCentrale", QStringLiteral("TAMPER SISTEMA"), GroupBox_Stato);
    Label_TamperLinea = label("Label_TamperLinea", QStringLiteral("TAMPER LINEA"), GroupBox_Stato);
    Label_TamperPeriferica = label("Label_TamperPeriferica", QStringLiteral("TAMPER PERIFERICO"), GroupBox_Stato);
    Label_Mancanza_AC = label("Label_Mancanza_AC", QStringLiteral("ALIMENTACIÓN VAC"), GroupBox_Stato);
    // The order matters: ShowLiveStatus copies LEDStato[k] of the live data to the LED made here
    // for label k.
    const std::array<QLabel *, 4> stateLabels{Label_TamperCentrale, Label_TamperLinea, Label_TamperPeriferica,
                                              Label_Mancanza_AC};
    int widest = 0;
    for (std::size_t k = 0; k < stateLabels.size(); ++k) {
        QLabel *l = stateLabels[k];
        // The label must have its final width before it is used to place the LED and to find the
        // widest line.
        l->adjustSize();
        l->move(8, 8 + int(k) * 18);
        widest = std::max(widest, l->width());
        // Each LED sits at its label's right end.
        ThhALed *led = statusLed(GroupBox_Stato, int(k), PureRed, Colors::fromBgr(0x00FF00));
        led->setObjectName(QStringLiteral("LEDStato%1").arg(k));
        led->move(l->x() + l->width(), l->y());
        LEDStato[k] = led;
    }
    // These children are placed by hand, so the group gets no size from a layout and needs a
    // minimum. The height is 8 + 4 * 18 + 4 = 84; the width leaves 16 pixels for the LED after the
    // widest label and 8 on either side.
    GroupBox_Stato->setMinimumSize(8 + widest + 16 + 8, 8 + 4 * 18 + 4);

    GroupBox_Gsm = groupBox("GroupBox_Gsm", QString(), column);
    Label_NomeOperatore_Label = label("Label_NomeOperatore_Label", QStringLiteral("PROVEDOR:"), GroupBox_Gsm);
    Label_NomeOperatore = label("Label_NomeOperatore", QStringLiteral("---"), GroupBox_Gsm);
    Label_Credito_Label = label("Label_Credito_Label", QStringLiteral("CREDITO:"), GroupBox_Gsm);
    Label_Credito = label("Label_Credito", QStringLiteral("---"), GroupBox_Gsm);
    Label_gsm_signal = label("Label_gsm_signal", QStringLiteral("SEÑAL GSM:"), GroupBox_Gsm);
    Panel_GSM_SIGNAL = new QFrame(GroupBox_Gsm);
    Panel_GSM_SIGNAL->setObjectName(QStringLiteral("Panel_GSM_SIGNAL"));
    Image_GSM_SIGNAL = label("Image_GSM_SIGNAL", QString(), Panel_GSM_SIGNAL);
    Image_GSM_SIGNAL->setFixedSize(128, 19);
    (new QHBoxLayout(Panel_GSM_SIGNAL))->addWidget(Image_GSM_SIGNAL);
    Panel_GSM_SIGNAL->layout()->setContentsMargins(0, 0, 0, 0);
    auto *gsm = new QVBoxLayout(GroupBox_Gsm);
    gsm->setContentsMargins(6, 4, 6, 4);
    gsm->setSpacing(1);
    for (QLabel *l : {Label_NomeOperatore, Label_Credito}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    gsm->addWidget(Label_NomeOperatore_Label);
    gsm->addWidget(Label_NomeOperatore);
    gsm->addWidget(Label_Credito_Label);
    gsm->addWidget(Label_Credito);
    gsm->addWidget(Label_gsm_signal);
    gsm->addWidget(Panel_GSM_SIGNAL);

    layout->addWidget(GroupBox_Battery);
    layout->addWidget(GroupBox_Stato);
    layout->addWidget(GroupBox_Gsm);
    layout->addStretch(1);
    column->adjustSize();
    ScrollBox1 = scrollBox("ScrollBox1", column, nullptr);
    // The column can be smaller than the view, and the area around it belongs to the viewport,
    // which needs its own white.
    onWhite(ScrollBox1->viewport());
}

// Shared set-up of the five 868 MHz grids. Row 0 is the fixed header, so rows is the number of
// entries plus one, and widths should hold one value for each column.
void TPannello115::buildGrid868(DrawGrid *grid, int cols, int rows, const std::vector<int> &widths, const char *title)
{
    grid->SetDefaultColWidth(22);
    grid->SetDefaultRowHeight(16);
    grid->SetSize(cols, rows);
    grid->SetColWidths(widths);
    grid->SetFixedRows(1);
    grid->SetGridLines(true);
    grid->SetColSizing(true);
    QFont bold = grid->font();
    bold.setBold(true);
    grid->setFont(bold);
    // The names' column keeps its width unless the title, written 2 pixels in, needs more
    // in the type at hand.
    const int titleWidth = QFontMetrics(bold).horizontalAdvance(QLatin1String(title)) + 2 + 3;
    if (cols > 0 && grid->ColWidth(0) < titleWidth)
        grid->SetColWidth(0, titleWidth);
}

void TPannello115::buildLowerArea()
{
    GroupBox3 = groupBox("GroupBox3", QString(), this);
    PageControl1 = new QTabWidget(GroupBox3);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto *layout = new QVBoxLayout(GroupBox3);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    // Must run before the next line, which puts the ScrollBox_Radio it creates on the page.
    buildRadio433();
    (new QVBoxLayout(TabSheet1))->addWidget(ScrollBox_Radio);

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto *split = new QSplitter(Qt::Horizontal, TabSheet2);
    split->setObjectName(QStringLiteral("Splitter868"));
    struct GridSetup {
        DrawGrid **grid;
        const char *name;
        const char *title;
        int cols;
        int rows;
        std::vector<int> widths;
        void (TPannello115::*draw)(QPainter &, int, int, const QRect &);
    };
    // Each row count is the class's entries plus the header: 64 + 1, 8 + 1, 40 + 1 and 8 + 1. The
    // column counts have to agree with the schemes the draw methods use.
    const GridSetup setups[] = {
        {&DrawGrid4, "DrawGrid4", DeviceScheme.title, 8, 65, {95, 22, 22, 17, 18, 18, 105, 109},
         &TPannello115::DrawGrid4DrawCell},
        {&DrawGrid5, "DrawGrid5", SirenScheme.title, 5, 9, {85, 22, 22, 109, 104}, &TPannello115::DrawGrid5DrawCell},
        {&DrawGrid6, "DrawGrid6", TelecScheme.title, 3, 41, {114, 122, 118}, &TPannello115::DrawGrid6DrawCell},
        {&DrawGrid7, "DrawGrid7", KeyboardScheme.title, 5, 9, {93, 18, 18, 110, 98}, &TPannello115::DrawGrid7DrawCell},
    };
    for (const GridSetup &s : setups) {
        auto *grid = new DrawGrid(split);
        grid->setObjectName(QLatin1String(s.name));
        buildGrid868(grid, s.cols, s.rows, s.widths, s.title);
        // The draw method is copied into the lambda because setups is local and gone by the time
        // the grid paints; capturing s by reference would dangle.
        grid->OnDrawCell = [this, draw = s.draw](QPainter &p, int c, int r, const QRect &rc) { (this->*draw)(p, c, r, rc); };
        split->addWidget(grid);
        *s.grid = grid;
    }
    (new QVBoxLayout(TabSheet2))->addWidget(split);

    // The constructor marks and hides the 433 MHz page by index 0, so it has to be added first.
    PageControl1->addTab(TabSheet1, QStringLiteral("433Mhz"));
    PageControl1->addTab(TabSheet2, QStringLiteral("868Mhz"));
}

// Builds the 433 MHz grid of 64 devices from child widgets instead of painted cells: four blocks
// of ten columns side by side, 16 devices in each, under one header row.
void TPannello115::buildRadio433()
{
    DrawGrid1 = new DrawGrid;
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetDefaultRowHeight(16);
    DrawGrid1->SetSize(40, 17);
    std::vector<int> widths;
    for (int b = 0; b < 4; ++b)
        widths.insert(widths.end(), {34, 22, 22, 16, 16, 16, 16, 16, 44, 44});
    DrawGrid1->SetColWidths(widths);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->FitToCells();
    // Hidden while its several hundred children are created; the constructor shows it again.
    DrawGrid1->setVisible(false);
    QWidget *host = DrawGrid1->Host();

    static const char *const legend[] = {" T", " S", "C1", "C2", "C3", "C4", "C5", "BAT", "SIG"};
    // Each legend is repeated over the four blocks, and the labels are stored legend by legend.
    // For k = 7 ("BAT") and b = 2 the cell is column 7 + 1 + 20 = 28 and the index 7 * 4 + 2 = 30.
    for (int k = 0; k < 9; ++k) {
        for (int b = 0; b < 4; ++b) {
            QLabel *l = label("", QLatin1String(legend[k]), host);
            l->setGeometry(DrawGrid1->CellRect(k + 1 + 10 * b, 0));
            TextRadioLeggend[std::size_t(k * 4 + b)] = l;
        }
    }

    const QColor on = Colors::fromBgr(0x0FDFFD);
    const QColor off = palette().color(QPalette::Highlight);
    for (int i = 0; i < 64; ++i) {
        // For i = 37 the row is 5 + 1 = 6, below the header, and the block starts at column 20:
        // caption in 20, tamper in 21, supervision in 22, inputs in 23 to 27, battery bar in 28
        // and signal bar in 29.
        const int row = i % 16 + 1;
        const int base = 10 * (i / 16);
        const auto at = std::size_t(i);
        TextRadio[at] = label("", QStringLiteral("D.") + QString::number(i + 1), host);
        TextRadio[at]->setGeometry(DrawGrid1->CellRect(base, row));
        auto led = [&](int col, TLEDStyle style) {
            ThhALed *l = statusLed(host, i, on, off);
            l->ChangeStyle(style);
            l->setGeometry(DrawGrid1->CellRect(col, row));
            return l;
        };
        LEDRadioTamper[at] = led(base + 1, LEDHorizontal);
        LEDRadioNoSup[at] = led(base + 2, LEDHorizontal);
        // Holds the addresses of the five member arrays, so the loop writes into the members and
        // not into copies.
        const std::array inputs{&LEDRadioIn1, &LEDRadioIn2, &LEDRadioIn3, &LEDRadioIn4, &LEDRadioIn5};
        for (std::size_t k = 0; k < inputs.size(); ++k)
            (*inputs[k])[at] = led(base + 3 + int(k), LEDSmall);
        // The bar draws no text of its own; a label created after it, and so stacked above it,
        // carries the caption. That label lets mouse events through to the bar beneath. The
        // caption parameter is a reference so that the caller's array slot is filled.
        auto bar = [&](int col, bool dotted, QLabel *&caption) {
            auto *b = new QProgressBar(host);
            b->setRange(0, 100);
            b->setValue(0);
            b->setTextVisible(false);
            b->setProperty("Tag", i);
            b->setGeometry(DrawGrid1->CellRect(col, row));
            caption = label("", dotted ? QStringLiteral("...") : QString(), host);
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            caption->setAlignment(Qt::AlignCenter);
            caption->setGeometry(b->geometry());
            return b;
        };
        // The "..." start text depends on the block: battery captions have it in the first block
        // only, signal captions in the first and the last. Device i = 50 thus starts with an empty
        // battery caption and a dotted signal one.
        BARGRAFBAT[at] = bar(base + 8, i < 16, LABELBAT[at]);
        BARGRAFSIG[at] = bar(base + 9, i < 16 || i >= 48, LABELSIG[at]);
    }
    ScrollBox_Radio = scrollBox("ScrollBox_Radio", DrawGrid1, nullptr);
}

// An index outside the pages gives false. The negative test must come before the cast, which would
// turn -1 into a huge number.
bool TPannello115::PageHighlighted(int index) const
{
    return index >= 0 && std::size_t(index) < m_highlighted.size() && m_highlighted[std::size_t(index)];
}

void TPannello115::PageControl1Change(int index)
{
    // Read before the loop below changes the marks. If RefuseHiddenPage returns true, the method
    // leaves with marks and colours as they were, still on the previous page.
    const auto previous = std::find(m_highlighted.begin(), m_highlighted.end(), true);
    if (gridutils::RefuseHiddenPage(PageControl1, int(previous - m_highlighted.begin())))
        return;
    // Leaves just the page at index marked. Qt reports -1 when there is no current page, and then
    // every mark is cleared.
    for (std::size_t i = 0; i < m_highlighted.size(); ++i) {
        m_highlighted[i] = int(i) == index;
        PageControl1->tabBar()->setTabTextColor(int(i), m_highlighted[i] ? palette().color(QPalette::Highlight)
                                                                          : palette().color(QPalette::WindowText));
    }
}

void TPannello115::paintBar(QLabel *image, QFrame *panel, const QString &text, int level)
{
    QImage picture(image->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the image is turned into a pixmap, so the
        // painting is complete and the image is no longer in use.
        QPainter p(&picture);
        PaintLevelBar(p, picture.rect(), panel->font(), text, float(level));
    }
    image->setPixmap(QPixmap::fromImage(picture));
    panel->update();
}

// Copies the model's current data into the widgets that hold a value. It is run by the model's
// Changed signal and once by the constructor when data is already there.
void TPannello115::ShowLiveStatus()
{
    if (!m_live)
        return;
    const LiveStatus &d = m_live->Data;
    for (std::size_t i = 0; i < LEDInputs.size(); ++i)
        LEDInputs[i]->ChangeValue(d.LEDInputs[i]);
    // The seventeenth output is not part of the status image.
    for (std::size_t i = 0; i < 16; ++i)
        LEDOutputs[i]->ChangeValue(d.LEDOutputs[i]);
    paintBar(Image_GSM_SIGNAL, Panel_GSM_SIGNAL, QStringLiteral("%"), d.GsmSignalLevel);
    paintBar(Image_BATTERY, Panel_Battery, QString(), d.BatteryLevel);
    Label_NomeOperatore->setText(d.NomeOperatore);
    Label_Credito->setText(d.Credito);
    for (std::size_t k = 0; k < LEDStato.size(); ++k)
        LEDStato[k]->ChangeValue(d.LEDStato[k]);
    DrawGrid1->viewport()->update();
    DrawGrid2->viewport()->update();
    DrawGrid3->viewport()->update();
    // The 868 MHz cells take their values from the model while painting, so a repaint is all they
    // need.
    repaintGrids868();
}

void TPannello115::repaintGrids868()
{
    // The cells are painted on the viewport, so that is what must be updated. The update is only
    // scheduled, and several calls in a row can end in one repaint.
    for (DrawGrid *g : {DrawGrid4, DrawGrid5, DrawGrid6, DrawGrid7, DrawGrid8})
        g->viewport()->update();
}

// Works as a command more than as a stored flag: false does nothing, and true reloads the device
// names and leaves the flag false. With no data source or a closed table the names stay as they
// are.
void TPannello115::SetUpDateFlag(bool V)
{
    if (!V)
        return;
    FUpDateFlag = false;
    ds::DataSet *set = RDataSourceRadioDeviceZirel ? RDataSourceRadioDeviceZirel->dataSet() : nullptr;
    if (!set || !set->isActive())
        return;
    // Without the wireless page's filter, so every device of the installation is seen;
    // each row goes where its device number belongs.
    const auto clone = set->clone(true);
    // Walking a clone leaves the current record of the table the rest of the editor uses where it
    // is.
    for (clone->first(); !clone->eof(); clone->next()) {
        const int n = clone->field(u"_ID").asInteger();
        // The five classes hold 40 + 8 + 64 + 8 + 8 = 128 names, so other numbers are dropped
        // before a slot is worked out and used as an array index.
        if (n < 1 || n > 128)
            continue;
        const ZirelSlot slot = ZirelDeviceSlot(n);
        const QString name = clone->field(u"_Nome").asString();
        const auto e = std::size_t(slot.entry);
        switch (slot.cls) {
        case ZirelClass::Telec: TEXT_TELEC[e] = name; break;
        case ZirelClass::Sirena: TEXT_SIRENA[e] = name; break;
        case ZirelClass::Device: TEXT_DEVICE[e] = name; break;
        case ZirelClass::Keyboard: TEXT_KEYBOARD[e] = name; break;
        case ZirelClass::Repeater: TEXT_REPEATER[e] = name; break;
        }
    }
    // The names exist on screen only as painted cells, so new ones appear only after a repaint.
    repaintGrids868();
}

// Zone hints and output hints differ only in the table read and in the grid the position is
// measured from.
void TPannello115::OnMouseEnter(ThhALed *led)
{
    showHint(RDataSourceIngressi, led, DrawGrid2);
}

void TPannello115::OnMouseEnterout(ThhALed *led)
{
    showHint(RDataSourceUscite, led, DrawGrid3);
}

// Shows the four message fields of the LED's record beside the pointer. A missing source, a closed
// table or a null LED ends it without touching a hint already shown.
void TPannello115::showHint(widgets::DataSource *source, ThhALed *led, DrawGrid *grid)
{
    ds::DataSet *set = source ? source->dataSet() : nullptr;
    if (!set || !set->isActive() || !led)
        return;
    TagLed = led->Tag();
    const auto clone = set->clone();
    // No record for this LED: no hint rather than an empty one.
    if (clone->recordCount() < TagLed + 1)
        return;
    // Record numbers start at 1 and tags at 0, so the LED with tag 9 reads record 10; the check
    // above makes sure there are that many.
    clone->setRecNo(TagLed + 1);
    const QString text = clone->field(u"_Msg1").asString() + QLatin1Char(' ') + clone->field(u"_Msg2").asString()
                         + QLatin1Char(' ') + clone->field(u"_Msg3").asString() + QLatin1Char(' ')
                         + clone->field(u"_Msg4").asString();
    // The 10 pixel offset keeps the hint from opening under the pointer, where it would cover the
    // LED. The point is in the grid host's coordinates and is mapped to the panel's below, because
    // the hint is the panel's child.
    const QPoint inGrid = grid->Host()->mapFromGlobal(QCursor::pos()) + QPoint(10, 10);
    LLabel->setText(text);
    LLabel->adjustSize();
    LLabel->move(grid->Host()->mapTo(this, inGrid));
    LLabel->show();
    LLabel->raise();
    LLabel->repaint();
    // Starting a running timer restarts it, so moving to another LED gives the new hint its full
    // time.
    Timer2->start();
}

void TPannello115::Timer2Timer()
{
    // A QTimer repeats by default; without the stop it would go on firing after the hint is gone.
    Timer2->stop();
    LLabel->hide();
}

void TPannello115::DrawStatus(QPainter &DC, QRect R, const QFont &Font, const QString &Txt, float Progress)
{
    levelbar::Paint(DC, R, Font, levelbar::CaptionAfter(Txt, double(Progress)), Progress);
}

namespace {

// Paints one cell of any 868 MHz grid: row 0 is the header and row r shows entry r - 1. Columns
// outside the scheme and rows past the class's count are left unpainted. The painter must arrive
// with the cell's background as its brush, since that is what the fills use.
void paintZirelCell(const TPannello115 &f, QPainter &p, int col, int row, const QRect &rect, const Scheme &scheme,
                    const ClassView &v)
{
    if (col < 0 || std::size_t(col) >= scheme.cols.size())
        return;
    const Col kind = scheme.cols[std::size_t(col)];
    auto text = [&](const QString &s) {
        p.fillRect(rect, p.brush());
        p.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
    };
    if (row == 0) {
        switch (kind) {
        case Col::Name: text(QLatin1String(scheme.title)); return;
        case Col::T: text(QStringLiteral("T")); return;
        case Col::S: text(QStringLiteral("S")); return;
        case Col::C1: text(QStringLiteral("C1")); return;
        case Col::C2: text(QStringLiteral("C2")); return;
        case Col::C3: text(QStringLiteral("C3")); return;
        case Col::Bat:
        case Col::Sig:
            p.fillRect(rect, p.brush());
            // Battery and signal have pictures for headers, 0 and 1 of the level list.
            p.drawImage(rect.topLeft() + QPoint(20, -7), f.ImageList2[kind == Col::Bat ? 0 : 1]);
            return;
        }
        return;
    }
    // Row 0 has returned by now, so the entries count from 0.
    const int e = row - 1;
    if (e >= v.count)
        return;
    const auto at = std::size_t(e);
    switch (kind) {
    case Col::Name: text(v.names[at]); return;
    case Col::T:
    case Col::S: {
        // Each entry's LED array holds T at 0, S at 1 and the three contacts from 2 on. A value
        // other than ledOn gets the unlit picture.
        const TLeds cell = v.leds[at][kind == Col::T ? 0 : 1];
        p.fillRect(rect, p.brush());
        p.drawImage(rect.topLeft(), f.ImageList1[cell == ledOn ? 3 : 2]);
        return;
    }
    case Col::C1:
    case Col::C2:
    case Col::C3: {
        // Relies on C1, C2 and C3 standing next to each other in the enum: C2 gives 2 + 4 - 3 = 3,
        // the second contact.
        const TLeds cell = v.leds[at][2 + int(kind) - int(Col::C1)];
        p.fillRect(rect, p.brush());
        p.drawImage(rect.topLeft() + QPoint(-2, -3), f.ImageList1[cell == ledOn ? 1 : 0]);
        return;
    }
    case Col::Bat:
    case Col::Sig:
        TPannello115::DrawStatus(p, rect, p.font(), QStringLiteral("%"),
                                 float(kind == Col::Bat ? v.battery[at] : v.signal[at]));
        return;
    }
}

} // namespace

// Names, class state and scheme must all be of the same device class here; the compiler checks
// only that the lengths agree, so keyboard and repeater data could be swapped without an error.
// Without a model the cell stays unpainted.
void TPannello115::DrawGrid4DrawCell(QPainter &p, int col, int row, const QRect &rect)
{
    if (m_live)
        paintZirelCell(*this, p, col, row, rect, DeviceScheme, view(TEXT_DEVICE, m_live->Data.DEVICE));
}

void TPannello115::DrawGrid5DrawCell(QPainter &p, int col, int row, const QRect &rect)
{
    if (m_live)
        paintZirelCell(*this, p, col, row, rect, SirenScheme, view(TEXT_SIRENA, m_live->Data.SIRENA));
}

void TPannello115::DrawGrid6DrawCell(QPainter &p, int col, int row, const QRect &rect)
{
    if (m_live)
        paintZirelCell(*this, p, col, row, rect, TelecScheme, view(TEXT_TELEC, m_live->Data.TELEC));
}

void TPannello115::DrawGrid7DrawCell(QPainter &p, int col, int row, const QRect &rect)
{
    if (m_live)
        paintZirelCell(*this, p, col, row, rect, KeyboardScheme, view(TEXT_KEYBOARD, m_live->Data.KEYBOARD));
}

// This grid stands in the upper area, apart from the other four, but is painted and refreshed in
// the same way.
void TPannello115::DrawGrid8DrawCell(QPainter &p, int col, int row, const QRect &rect)
{
    if (m_live)
        paintZirelCell(*this, p, col, row, rect, RepeaterScheme, view(TEXT_REPEATER, m_live->Data.REPEATER));
}
