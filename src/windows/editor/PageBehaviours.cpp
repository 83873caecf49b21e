// The pages' own behaviour: the clock of the date and time page and the relay
// host of the network page.
#include "windows/editor/PageBehaviour.h"

#include "model/ControlNames.h"
#include "model/TIni.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/OutputPage.h"
#include "windows/editor/PeripheralPage.h"
#include "windows/editor/TForm6.h"
#include "windows/editor/ZonePage.h"
#include "windows/editor/LinkOwnerPages.h"
#include "windows/editor/SystemEventsPage.h"
#include "windows/editor/TimeProgramPage.h"
#include "windows/editor/ReceiverPage.h"
#include "windows/editor/TelephonePage.h"
#include "windows/editor/UsersPage.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTimeEdit>

namespace {

// "FECHA/HORA": the pickers start at now and follow the clock while "Hora actual" is ticked.
class DateTimePage : public PageBehaviour {
public:
    DateTimePage() : PageBehaviour(editorpages::DateTimePage) {}
    void Attach(TForm6 &w) override
    {
        setNow(w);
        // Room for the clock's longest reading, so the label keeps its width as it ticks.
        if (auto *l = w.Control<QLabel>(ctl::ClockLabel))
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(
                                   QLocale::system().toString(QTime(23, 59, 59), QLocale::LongFormat) + QStringLiteral("MM"))
                               + 2 * l->margin());
    }
    void Tick(TForm6 &w) override
    {
        auto *current = w.Control<QCheckBox>(ctl::CurrentTimeCheck);
        if (current && current->isChecked())
            setNow(w);
        if (auto *l = w.Control<QLabel>(ctl::ClockLabel))
            l->setText(QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat));
    }

private:
    static void setNow(TForm6 &w)
    {
        const QDateTime now = QDateTime::currentDateTime();
        if (auto *t = w.Control<QTimeEdit>(ctl::ClockTime))
            t->setTime(now.time());
        if (auto *d = w.Control<QDateEdit>(ctl::ClockDate))
            d->setDate(now.date());
    }
};

// The relay host and port boxes start with the relay service's endpoint from the settings.
class NetworkPage : public PageBehaviour {
public:
    NetworkPage() : PageBehaviour(editorpages::NetworkPage) {}
    void Attach(TForm6 &w) override
    {
        const RelayConfig relay = TIni(SettingsFilePath()).Relay();
        auto *host = w.Control<QLineEdit>(ctl::RelayHostEdit);
        if (host && host->text().isEmpty())
            host->setText(relay.Host);
        auto *port = w.Control<QLineEdit>(ctl::RelayPortEdit);
        if (port && port->text().isEmpty())
            port->setText(QString::number(relay.Port));
    }
};

} // namespace

// Each call makes a fresh set owned by the caller, who must still attach every behaviour. They are
// held through the base class, whose virtual destructor lets the vector destroy the derived
// objects properly.
std::vector<std::unique_ptr<PageBehaviour>> MakePageBehaviours()
{
    std::vector<std::unique_ptr<PageBehaviour>> out;
    out.push_back(std::make_unique<DateTimePage>());
    out.push_back(std::make_unique<NetworkPage>());
    out.push_back(std::make_unique<ZonePage>());
    out.push_back(std::make_unique<OutputPage>());
    out.push_back(std::make_unique<UsersPage>());
    out.push_back(std::make_unique<LinkOwnerPages>());
    out.push_back(std::make_unique<SystemEventsPage>());
    out.push_back(std::make_unique<TimeProgramPage>());
    out.push_back(std::make_unique<PeripheralPage>());
    out.push_back(std::make_unique<TelephonePage>());
    out.push_back(std::make_unique<ReceiverPage>());
    return out;
}
