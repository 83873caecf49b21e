#pragma once
// Whether every text a window shows fits the space it is drawn in. Each visible
// widget is painted by itself onto a device that keeps the texts drawn (with the
// widths the widget's own fonts give them), and each text is held against its
// space: a grid cell (of a data grid or of a drawn grid), a column title's section,
// a tab, the widget itself, and every widget around it up to the window (or the
// scroll area it scrolls in). A text the
// widget shortened with an ellipsis does not fit either, and nor do columns that
// need the grid to scroll sideways.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTabBar>
#include <QTableView>
#include <QTextItem>
#include <QWidget>

#include "windows/editor/DrawGrid.h"

#include <memory>

namespace fitcheck {

struct DrawnText {
    QString text;
    QRectF rect; // in the painted widget's coordinates
};

// A paint device that draws nothing and keeps every text item painted on it.
class TextRecorder final : public QPaintDevice {
public:
    explicit TextRecorder(const QWidget &like)
        : m_engine(std::make_unique<Engine>(&texts)), m_size(like.size().expandedTo(QSize(1, 1))),
          m_dpiX(like.logicalDpiX()), m_dpiY(like.logicalDpiY())
    {
    }
    ~TextRecorder() override = default;

    QList<DrawnText> texts;

    QPaintEngine *paintEngine() const override { return m_engine.get(); }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / (10 * m_dpiX);
        case PdmHeightMM: return m_size.height() * 254 / (10 * m_dpiY);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmPhysicalDpiX: return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY: return m_dpiY;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(QList<DrawnText> *out) : QPaintEngine(QPaintEngine::AllFeatures), m_out(out) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &s) override
        {
            if (s.state() & QPaintEngine::DirtyTransform)
                m_transform = s.transform();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &ti) override
        {
            const QString text = ti.text();
            if (text.trimmed().isEmpty())
                return;
            const QRectF r(p.x(), p.y() - ti.ascent(), ti.width(), ti.ascent() + ti.descent());
            m_out->append({text, m_transform.mapRect(r)});
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        QList<DrawnText> *m_out;
        QTransform m_transform;
    };

    std::unique_ptr<Engine> m_engine;
    QSize m_size;
    int m_dpiX;
    int m_dpiY;
};

// The texts a widget paints itself, its children left out.
inline QList<DrawnText> textsOf(QWidget &w)
{
    TextRecorder device(w);
    {
        QPainter p(&device);
        w.render(&p, QPoint(), QRegion(), QWidget::RenderFlags());
    }
    return device.texts;
}

// Part of a text may lie a pixel beyond its space (antialiasing, a glyph's bearing).
constexpr qreal Slack = 1.0;
// Glyphs hang below their space by a pixel or two in small rows.
constexpr qreal VerticalSlack = 3.0;

inline bool fitsAcross(const QRectF &text, const QRectF &space)
{
    return text.left() >= space.left() - Slack && text.right() <= space.right() + 1 + Slack;
}

inline bool fitsDown(const QRectF &text, const QRectF &space)
{
    return text.top() >= space.top() - VerticalSlack && text.bottom() <= space.bottom() + 1 + VerticalSlack;
}

inline QString describe(const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(p->objectName());
    QString s = path.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : path.last();
    return s;
}

class Checker {
public:
    explicit Checker(QWidget &window) : m_window(window) {}

    // One line per misfit found so far.
    QStringList misfits;

    // Checks every visible widget of the window.
    void checkWindow(const QString &context)
    {
        m_context = context;
        checkTree(m_window);
    }

private:
    void report(const QWidget *w, const QString &text, const QString &why)
    {
        const QString line = QStringLiteral("%1: %2 \"%3\" %4").arg(m_context, describe(w), text, why);
        if (!misfits.contains(line))
            misfits << line;
    }

    void checkTree(QWidget &w)
    {
        if (!w.isVisibleTo(&m_window) && &w != &m_window)
            return;
        checkWidget(w);
        for (QObject *o : w.children())
            if (auto *c = qobject_cast<QWidget *>(o); c && !c->isWindow())
                checkTree(*c);
    }

    // The widget's space for a text drawn at `r`, and what it is called.
    void checkWidget(QWidget &w)
    {
        if (auto *view = qobject_cast<QAbstractItemView *>(&w); view && !qobject_cast<QHeaderView *>(&w)) {
            if (auto *table = qobject_cast<QTableView *>(view);
                table && !scrollingGrids.contains(w.objectName())
                && table->horizontalHeader()->length() > view->viewport()->width())
                report(&w, QString(), QStringLiteral("columns need %1 px, the grid shows %2")
                                          .arg(table->horizontalHeader()->length())
                                          .arg(view->viewport()->width()));
        }
        if (auto *bar = qobject_cast<QTabBar *>(&w); bar && !scrollingAllowed(*bar)) {
            int need = 0;
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i))
                    need += bar->tabRect(i).width();
            if (need > bar->width())
                report(bar->parentWidget(), QString(), QStringLiteral("tabs need %1 px, the bar has %2").arg(need).arg(bar->width()));
        }
        // An edit box scrolls what is typed into it: its text is input, not a caption.
        if (qobject_cast<QLineEdit *>(&w))
            return;
        const QList<DrawnText> texts = textsOf(w);
        if (texts.isEmpty())
            return;
        auto *parentView = qobject_cast<QAbstractItemView *>(w.parentWidget());
        auto *header = qobject_cast<QHeaderView *>(w.parentWidget());
        auto *tabs = qobject_cast<QTabBar *>(&w);
        auto *drawn = qobject_cast<editor::DrawGrid *>(w.parentWidget());
        for (const DrawnText &t : texts) {
            if (t.text.contains(QChar(0x2026))) {
                report(header ? header->parentWidget() : &w, t.text, QStringLiteral("is shortened"));
                continue;
            }
            const QPointF centre = t.rect.center();
            if (header && &w == header->viewport()) {
                const bool across = header->orientation() == Qt::Horizontal;
                const int logical = header->logicalIndexAt(centre.toPoint());
                if (logical >= 0) {
                    const int at = header->sectionViewportPosition(logical);
                    const int size = header->sectionSize(logical);
                    const QRectF section = across ? QRectF(at, 0, size, header->viewport()->height())
                                                  : QRectF(0, at, header->viewport()->width(), size);
                    if (!fitsAcross(t.rect, section))
                        report(header->parentWidget(), t.text,
                               QStringLiteral("needs %1 px, its column title has %2")
                                   .arg(qCeil(t.rect.width())).arg(int(section.width())));
                    // A title upright or on two lines needs the header's height too.
                    else if (!fitsDown(t.rect, section))
                        report(header->parentWidget(), t.text,
                               QStringLiteral("needs %1 px down, its column title has %2")
                                   .arg(qCeil(t.rect.height())).arg(int(section.height())));
                }
                continue;
            }
            if (parentView && !header && &w == parentView->viewport()) {
                const QModelIndex index = parentView->indexAt(centre.toPoint());
                if (index.isValid()) {
                    QRectF cell = parentView->visualRect(index);
                    // A cell cut by the grid's edge is cut, unless the grid scrolls sideways.
                    if (!scrollingGrids.contains(parentView->objectName()))
                        cell = cell.intersected(QRectF(parentView->viewport()->rect()));
                    if (!fitsAcross(t.rect, cell))
                        report(parentView, t.text,
                               QStringLiteral("needs %1 px from x %2, its cell (column %3) is %4 px wide")
                                   .arg(qCeil(t.rect.width())).arg(int(t.rect.left() - cell.left()))
                                   .arg(index.column()).arg(int(cell.width())));
                }
                continue;
            }
            if (drawn && &w == drawn->viewport()) {
                // A text painted in a cell of a drawn grid keeps within that cell.
                const QPoint start(qRound(t.rect.left()) + 1, qRound(centre.y()));
                for (int r = 0; r < drawn->RowCount(); ++r)
                    for (int c = 0; c < drawn->ColCount(); ++c) {
                        const QRect cell = drawn->CellRect(c, r);
                        if (cell.contains(start) && !fitsAcross(t.rect, cell))
                            report(drawn, t.text,
                                   QStringLiteral("needs %1 px, its cell (column %2) is %3 px wide")
                                       .arg(qCeil(t.rect.width())).arg(c).arg(cell.width()));
                    }
                continue;
            }
            if (tabs) {
                const int i = tabs->tabAt(centre.toPoint());
                if (i >= 0 && !fitsAcross(t.rect, tabs->tabRect(i)))
                    report(tabs->parentWidget(), t.text,
                           QStringLiteral("needs %1 px, its tab has %2")
                               .arg(qCeil(t.rect.width())).arg(tabs->tabRect(i).width()));
                // A tab scrolled out of the bar is checked when the bar shows it.
                continue;
            }
            checkAgainstAncestors(w, t);
        }
    }

    // The text inside the widget and inside every widget around it, up to the window
    // or to the viewport of a scroll area, which shows the rest when scrolled.
    void checkAgainstAncestors(QWidget &w, const DrawnText &t)
    {
        QRectF r = t.rect;
        for (QWidget *a = &w; a; a = a->parentWidget()) {
            if (auto *area = qobject_cast<QAbstractScrollArea *>(a->parentWidget()); area && area->viewport() == a)
                return;
            const QRectF space(a->rect());
            if (!fitsAcross(r, space)) {
                report(&w, t.text, a == &w ? QStringLiteral("needs %1 px, has %2").arg(qCeil(r.width())).arg(a->width())
                                           : QStringLiteral("runs out of %1 across").arg(describe(a)));
                return;
            }
            if (!fitsDown(r, space)) {
                report(&w, t.text, a == &w ? QStringLiteral("needs %1 px down, has %2").arg(qCeil(r.height())).arg(a->height())
                                           : QStringLiteral("runs out of %1 down").arg(describe(a)));
                return;
            }
            if (a->isWindow())
                return;
            r.translate(a->pos());
        }
    }

    bool scrollingAllowed(const QTabBar &bar) const
    {
        return bar.parentWidget() && scrollingTabs.contains(bar.parentWidget()->objectName());
    }

    QWidget &m_window;
    QString m_context;

public:
    // The page controls whose titles may scroll, and the grids whose columns may (by name).
    QStringList scrollingTabs;
    QStringList scrollingGrids;
};

} // namespace fitcheck
