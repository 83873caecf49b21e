// From the login's Return to the customer registry on screen, on the program's own path
// (offscreen): the shell started as main() starts it, the start picture standing and
// fading, the password typed into the login dialog as a person types it (a key every
// 200 ms), then Return; the time runs from that key to the registry's first paint.
// - installations:0: the first start, no settings file and no database yet;
// - installations:200: a settings file naming a database of 200 installations.
//
// Counters: fade_to_login_ms is the time from the end of the picture's fade to the
// login dialog showing; editor_shown tells whether the editor stood behind the registry;
// windows_before_return is the share of runs whose windows existed before the Return.
#include "BenchDatabases.h"

#include "model/TDM.h"
#include "model/TIni.h"
#include "transfer/TComSet.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/ShellDialogs.h"
#include "windows/shell/TAboutBox.h"
#include "windows/shell/TForm_Anagrafica.h"
#include "windows/shell/TPW.h"
#include "windows/shell/TremavoShell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

// No box may stand in the way of a start that should go straight through.
class RefusingDialogs : public ShellDialogs {
public:
    RefusingDialogs() { SetDialogs(this); }
    ~RefusingDialogs() override { SetDialogs(nullptr); }
    void Message(QWidget *, const QString &text) override { unexpected(text); }
    void Warning(QWidget *, const QString &text) override { unexpected(text); }
    bool AskYesNo(QWidget *, const QString &text) override { return unexpected(text), false; }
    bool WarnYesNo(QWidget *, const QString &text) override { return unexpected(text), false; }
    bool AskYesCancel(QWidget *, const QString &text) override { return unexpected(text), false; }
    std::optional<QString> AskPassword(QWidget *, const QString &, const QString &prompt) override
    {
        return unexpected(prompt), std::nullopt;
    }
    std::optional<QString> AskText(QWidget *, const QString &, const QString &prompt, const QString &) override
    {
        return unexpected(prompt), std::nullopt;
    }
    QString OpenFileName(QWidget *, const QString &, const QString &) override { return {}; }
    QString SaveFileName(QWidget *, const QString &, const QString &, const QString &) override { return {}; }
    void EndProgram(int code) override { unexpected(QStringLiteral("end %1").arg(code)); }

    QStringList said;

private:
    void unexpected(const QString &text) { said << text; }
};

// Sees the registry's first paint.
class PaintWatch : public QObject {
public:
    bool painted = false;
    const TremavoShell *shell = nullptr;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && shell && shell->Form_Anagrafica()
            && watched == shell->Form_Anagrafica())
            painted = true;
        return false;
    }
};

void waitFor(const std::function<bool()> &done, const char *what)
{
    if (!QTest::qWaitFor(done, 60000))
        throw std::runtime_error(what);
}

void BM_LoginToRegistry(benchmark::State &state)
{
    const int installations = int(state.range(0));
    double fadeToLogin = 0;
    bool editorShown = false;
    int windowsBefore = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        if (installations > 0) {
            const QString db = dir.filePath(QStringLiteral("installations.cds"));
            bench::copyDatabase(installations, db);
            TIni ini(SettingsFilePath());
            if (!ini.setPathDatabase(db))
                throw std::runtime_error("cannot write the settings file");
        }
        RefusingDialogs boxes;
        PaintWatch watch;
        double loginMs = 0;
        {
            auto shell = std::make_unique<TremavoShell>();
            auto about = std::make_unique<TAboutBox>();
            shell->Start(*about);
            const auto login = about->OnFaded;
            about->OnFaded = [&] {
                QElapsedTimer fadeClock;
                fadeClock.start();
                login();
                loginMs = double(fadeClock.nsecsElapsed()) / 1e6;
            };
            watch.shell = shell.get();
            waitFor([&] { return shell->PW() && shell->PW()->isVisible(); }, "no login dialog");
            for (const QChar c : QStringLiteral("qorvu")) {
                QTest::keyClick(shell->PW()->Password, c.toLatin1());
                QTest::qWait(200);
            }
            windowsBefore += shell->Form6() ? 1 : 0;
            qApp->installEventFilter(&watch);
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(shell->PW()->Password, Qt::Key_Return);
            waitFor([&] { return watch.painted; }, "the registry was not painted");
            state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
            qApp->removeEventFilter(&watch);
            if (!boxes.said.isEmpty())
                throw std::runtime_error(("a box at start: " + boxes.said.join(u'|')).toStdString());
            if (!shell->DM() || shell->DM()->CDSet_Tremavo->recordCount() != installations)
                throw std::runtime_error("the registry does not show the database");
            editorShown = shell->Form6() && shell->Form6()->isVisible();
            fadeToLogin = std::max(fadeToLogin, loginMs);
            if (shell->ComSet())
                shell->ComSet()->Timer1.stop();
            shell.reset();
            about.reset();
        }
        SetProgramFolder(QString());
    }
    state.counters["fade_to_login_ms"] = fadeToLogin;
    state.counters["editor_shown"] = editorShown ? 1 : 0;
    state.counters["windows_before_return"] = state.iterations() ? double(windowsBefore) / double(state.iterations()) : 0;
    state.counters["installations"] = installations;
}

} // namespace

BENCHMARK(BM_LoginToRegistry)->ArgName("installations")->Arg(0)->Arg(200)->Iterations(5)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremavo"));
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Made before any run: the database file of 200 installations is the fixture, not the start.
    bench::databaseOf(200);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
