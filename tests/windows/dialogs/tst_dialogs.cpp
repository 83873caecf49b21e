// The progress dialog and the frame trace window as real windows.
#include "codec/ComSetRig.h"
#include "support/TestRegistry.h"

#include "windows/link/TForm1.h"
#include "windows/link/TSendingDlg.h"

#include <QFontInfo>
#include <QListWidget>
#include <QScrollBar>
#include "transfer/TransferLists.h"
#include <QProgressBar>
#include <QTest>

using namespace rig;
using sim::SimFault;
using sim::SimFaultPlan;

class TstDialogs : public QObject {
    Q_OBJECT
private slots:
    void progressDialogLayout()
    {
        TSendingDlg dlg;
        QCOMPARE(dlg.objectName(), QStringLiteral("SendingDlg"));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Ovr for (VL-SERIES)"));
        QCOMPARE(dlg.size(), QSize(383, 210));
        // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
        QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
        QVERIFY(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
        auto *list = dlg.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        auto *parts = dlg.findChild<QProgressBar *>(QStringLiteral("ProgressBar2"));
        auto *sections = dlg.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
        // findChild gives null when either the name or the type does not match, so the pointers
        // are checked before their geometry is read.
        QVERIFY(list && parts && sections);
        QCOMPARE(list->geometry(), QRect(0, 0, 383, 154));
        // QRect::bottom() is top + height - 1, here 0 + 154 - 1 = 153, so the bar may start at 153
        // or lower.
        QVERIFY(parts->geometry().top() >= list->geometry().bottom());
        QVERIFY(sections->geometry().top() > parts->geometry().bottom());
        QVERIFY(sections->geometry().bottom() < 210);
    }

    void showingClearsTheList()
    {
        TSendingDlg dlg;
        // Added while the dialog is hidden: the change from hidden to visible is what empties the
        // list, so this line must be gone afterwards.
        dlg.AddLine(QStringLiteral("retry to send..."));
        dlg.ShowProgress();
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.ListBox1->count(), 0);
        dlg.AddLine(QStringLiteral("a"));
        dlg.AddLine(QStringLiteral("b"));
        // Two lines were added and row 1 is current: each new line becomes the selected one.
        QCOMPARE(dlg.ListBox1->currentRow(), 1);
        dlg.ShowProgress(); // already visible: the lines stay
        QCOMPARE(dlg.ListBox1->count(), 2);
        // The arguments are the maximum and then the position, so this is 24 of 62 on
        // ProgressBar1, while the part bar below moves ProgressBar2.
        dlg.SetSectionBar(62, 24);
        dlg.SetPartBar(16, 3);
        QCOMPARE(dlg.ProgressBar1->maximum(), 62);
        QCOMPARE(dlg.ProgressBar1->value(), 24);
        QCOMPARE(dlg.ProgressBar2->maximum(), 16);
        QCOMPARE(dlg.ProgressBar2->value(), 3);
        dlg.HideProgress();
        QVERIFY(!dlg.isVisible());
    }

    void refusesToCloseDuringATransfer()
    {
        TSendingDlg dlg;
        // The connection core whose transfer the dialog shows.
        TComSet core;
        core.SetProgress(&dlg);
        dlg.ShowProgress();
        core.Session().TransferBusy = true;
        QVERIFY(!dlg.close());
        QVERIFY(dlg.isVisible());
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        core.Session().TransferBusy = false;
        QVERIFY(dlg.close());
        QVERIFY(!dlg.isVisible());
        dlg.ShowProgress();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(!dlg.isVisible());
    }

    void traceWindowLayout()
    {
        TForm1 form;
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
        QCOMPARE(form.size(), QSize(408, 722));
        QVERIFY(form.isWindow());
        auto *list = form.findChild<QListWidget *>(QStringLiteral("ListBox1"));
        QVERIFY(list);
        form.show();
        // The list gets its final geometry when the window is laid out for showing, so the
        // comparison waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(list->geometry(), form.rect());
    }

    void traceListsFramesWhileVisible()
    {
        // Declared before the rig, so the connection that is handed its address is destroyed
        // first.
        TForm1 form;
        Relay r;
        r.com.SetTraceWindow(&form);
        // The simulated panel's block holds the single byte 0x41, which the trace must later show
        // as 65 and A.
        r.sim().setBlock(2, 0, Bytes{0x41});
        const std::uint8_t read[] = {0};
        // Comparing the names instead of the codes makes a failure print a readable result.
        QCOMPARE(TErrorName(r.com.ErrorSendData(2, 0, read, false, 64)), TErrorName(SENDOK));
        QCOMPARE(form.ListBox1->count(), 0); // hidden: nothing is listed

        form.show();
        QCOMPARE(TErrorName(r.com.ErrorSendData(2, 0, read, false, 64)), TErrorName(SENDOK));
        QStringList lines;
        for (int i = 0; i < form.ListBox1->count(); ++i)
            lines << form.ListBox1->item(i)->text();
        QCOMPARE(lines.first(), QStringLiteral("------------------------------- TX ----------------------------------"));
        QVERIFY(lines.contains(QStringLiteral("------------------------------- RX ----------------------------------")));
        // 0x41 is 4 * 16 + 1 = 65, the letter A; the index tells where the data byte stands in the
        // received frame.
        QVERIFY(lines.contains(QStringLiteral("DATA:              Array[5]   Hex:  41       Dec:  65         asci: A")));
        // Request and reply each carry one data byte and come to the same length, so the line is
        // expected once for each direction.
        QCOMPARE(lines.count(QStringLiteral("------  byte: 8--------")), 2);

        // An item view receives its mouse events on the viewport, so the click is sent there and
        // not to the list itself.
        QTest::mouseDClick(form.ListBox1->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(form.ListBox1->count(), 0);
        // Below the last row as well.
        form.AddLine(QStringLiteral("x"));
        // With one short row this point lies on no item. Signals for a double-clicked item are not
        // sent there, so clearing must not depend on one.
        QTest::mouseDClick(form.ListBox1->viewport(), Qt::LeftButton, {},
                           QPoint(5, form.ListBox1->viewport()->height() - 5));
        QCOMPARE(form.ListBox1->count(), 0);
    }

    void silentSerialReplyIsListed()
    {
        TForm1 form;
        Serial r;
        QVERIFY(r.ready());
        r.com.SetTraceWindow(&form);
        form.show();
        // The panel stays silent, so the send ends in REPLY and the trace closes with its own line
        // for the missing bytes.
        r.sim().injectFault(SimFaultPlan{SimFault::Silence});
        const std::uint8_t read[] = {0};
        QCOMPARE(TErrorName(r.com.ErrorSendData(2, 0, read, false, 64)), TErrorName(REPLY));
        QCOMPARE(form.ListBox1->item(form.ListBox1->count() - 1)->text(),
                 QStringLiteral("---------- No byte receive ------------"));
    }

    void retryLinesGoToTheProgressList()
    {
        TSendingDlg dlg;
        Relay r;
        r.com.SetProgress(&dlg);
        r.sim().injectFault(SimFaultPlan{SimFault::Silence});
        const std::uint8_t read[] = {0};
        QCOMPARE(TErrorName(r.com.ErrorSendData(2, 0, read, false, 64)), TErrorName(REPLY));
        // One line for the whole call, although no answer ever came. The dialog was never shown,
        // so nothing has cleared its list.
        QCOMPARE(dlg.ListBox1->count(), 1);
        QCOMPARE(dlg.ListBox1->item(0)->text(), QStringLiteral("retry to send..."));
        QCOMPARE(dlg.ListBox1->currentRow(), 0);
    }

    void traceShowsControlBytesInAFixedFont()
    {
        TForm1 form;
        QVERIFY(form.ListBox1->font().fixedPitch());
        form.AddLine(QStringLiteral("asci: ") + QChar(char16_t(0x02)) + QChar(char16_t(0x00)) + QChar(char16_t(0x7F)));
        // Unicode has visible pictures for control codes from U+2400 on: 0x02 becomes U+2402 and
        // 0x00 becomes U+2400. 0x7F lies outside that run and has its own sign, U+2421.
        QCOMPARE(form.ListBox1->item(0)->text(), QStringLiteral("asci: \u2402\u2400\u2421"));
        // Printable text must pass unchanged, with its runs of spaces, as they line up the
        // columns.
        form.AddLine(QStringLiteral("Dec:  65         asci: A"));
        QCOMPARE(form.ListBox1->item(1)->text(), QStringLiteral("Dec:  65         asci: A"));
    }

    void traceFollowsNewLinesUnlessScrolledUp()
    {
        TForm1 form;
        form.show();
        for (int i = 0; i < 300; ++i)
            form.AddLine(QString::number(i));
        QScrollBar *bar = form.ListBox1->verticalScrollBar();
        // The bar's range is updated when the list is laid out, which may come after AddLine
        // returns, so both checks retry.
        QTRY_VERIFY(bar->maximum() > 0);
        QTRY_COMPARE(bar->value(), bar->maximum());
        bar->setValue(0); // the user reads from the top
        for (int i = 0; i < 80; ++i)
            form.AddLine(QStringLiteral("late"));
        // Lets any postponed scrolling run first; otherwise a jump to the end could come after the
        // check and go unseen.
        QCoreApplication::processEvents();
        QCOMPARE(bar->value(), 0);
        bar->setValue(bar->maximum()); // back at the end: followed again, a burst included
        for (int i = 0; i < 80; ++i)
            form.AddLine(QStringLiteral("later"));
        QTRY_COMPARE(bar->value(), bar->maximum());
        // 300 + 80 + 80 = 460 lines have been added. Where the bar counts rows, its maximum is 460
        // less the rows in view, so the early lines must still be in the list.
        QVERIFY(bar->maximum() > 300);
    }

    void progressAppearsOnceTheLoginIsAccepted()
    {
        TSendingDlg dlg;
        Relay r;
        r.com.SetProgress(&dlg);
        QVERIFY(r.com.RecicleCommand(TabServiceRead, false));
        // Called directly instead of waiting for the timer, so the login step is finished when the
        // check below runs.
        r.com.Timer1Timer(); // the login
        QVERIFY(dlg.isVisible());
        // Stops the transfer after the login: no further step may start from the timer.
        r.com.Timer1.stop();
    }
};

TREMAVO_TEST(TstDialogs)
#include "tst_dialogs.moc"
