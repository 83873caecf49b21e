#include "windows/link/TForm1.h"

#include <QEvent>
#include <QFontDatabase>
#include <QScrollBar>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int Width = 408;
constexpr int Height = 722;

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    resize(Width, Height);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setUniformItemSizes(true);
    // Byte columns line up in a fixed-width font.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    ListBox1->setFont(fixed);
    layout->addWidget(ListBox1);
    // New lines are followed unless the user has scrolled up to read earlier ones;
    // scrolling back to the end follows again.
    QScrollBar *bar = ListBox1->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { m_follow = value >= bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (m_follow)
            bar->setValue(maximum);
    });
    // On the rows and on the empty space below them alike.
    ListBox1->viewport()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        ListBox1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QString TForm1::Readable(const QString &line)
{
    // A byte below the space (STX, ETX, a zero) would print as nothing or break the
    // row: it shows as its control picture instead.
    QString out = line;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u < 0x20)
            c = QChar(char16_t(0x2400 + u));
        else if (u == 0x7F)
            c = QChar(char16_t(0x2421));
    }
    return out;
}

void TForm1::AddLine(const QString &line)
{
    if (!isVisible())
        show();
    ListBox1->addItem(Readable(line));
}

void TForm1::ListBox1DblClick()
{
    ListBox1->clear();
}
