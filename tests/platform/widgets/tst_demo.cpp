#include "support/TestRegistry.h"
#include "support/ToolRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The demo window on a real X server (Xvfb), photographed from the screen.
class TstDemoScreenshot : public QObject {
    Q_OBJECT
private slots:
    void demoWindowOnARealServer()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb is not installed");
        const QString demo = testsupport::builtProgram(QStringLiteral("widgets-demo"));
        QVERIFY2(QFileInfo(demo).isExecutable(), qPrintable(demo));

        // Xvfb picks a free display itself and tells its number on stdout.
        QProcess server;
        server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        QVERIFY(server.waitForStarted(5000));
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(10000))
            number += server.readAllStandardOutput();
        QVERIFY2(number.trimmed().toInt() > 0 || number.trimmed() == "0", number.constData());

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString shot = dir.filePath(QStringLiteral("demo.png"));
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(demo, {QStringLiteral("--screenshot"), shot});
        const bool finished = app.waitForFinished(30000);
        const QByteArray output = app.readAll();
        server.terminate();
        server.waitForFinished(5000);
        QVERIFY2(finished, output.constData());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, output.constData());

        QImage img(shot);
        QVERIFY(!img.isNull());
        QCOMPARE(img.size(), QSize(1024, 768));
        // Not blank: many colours, and the demo's owner-drawn rows in their yellow.
        QSet<QRgb> colours;
        int yellow = 0;
        for (int y = 0; y < img.height(); y += 2) {
            for (int x = 0; x < img.width(); x += 2) {
                const QRgb p = img.pixel(x, y);
                colours.insert(p);
                if (qRed(p) == 253 && qGreen(p) == 223 && qBlue(p) == 15)
                    ++yellow;
            }
        }
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
        QVERIFY2(yellow > 500, qPrintable(QString::number(yellow)));
        const QString keep = qEnvironmentVariable("TREMAVO_SCREENSHOT_DIR");
        if (!keep.isEmpty())
            QFile::copy(shot, QDir(keep).filePath(QStringLiteral("widgets-demo.png")));
    }
};

TREMAVO_TEST(TstDemoScreenshot)
#include "tst_demo.moc"
