#include "windows/link/TForm1.h"

#include <QEvent>
#include <QListWidget>
#include <QVBoxLayout>

TForm1 *Form1 = nullptr;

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
    layout->addWidget(ListBox1);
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

void TForm1::AddLine(const QString &line)
{
    if (!isVisible())
        show();
    ListBox1->addItem(line);
}

void TForm1::ListBox1DblClick()
{
    ListBox1->clear();
}
