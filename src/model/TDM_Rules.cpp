// The table and field rules that keep an installation's tables consistent. They hang on
// the dataset events, so they run whoever assigns: the editor, the codec, bulk code.
//
// A change rule hangs on every field the schema marks with it, through kFieldRules; the
// data module does not start when a mark and the table disagree.
//
// A rule that changes other tables works on a second cursor of that table, so the
// cursor a page shows keeps its row, order, range and filter; a pending change of
// that cursor is stored first, as moving it would.
#include "model/TDM.h"

#include "model/FieldRules.h"
#include "model/Lang.h"
#include "model/LangSources.h"
#include "model/TDM_RulesTimeText.h"
#include "platform/dataset/ControlsDisabled.h"

#include <QDebug>

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <vector>

using model::FieldRule;
using model::TableId;

namespace {

const QString kNoCode6 = QStringLiteral("------");
const QString kNoCode4 = QStringLiteral("----");

const QString &duplicateCodeWarning()
{
    static const QString text = QStringLiteral("Peligro múltiples usuarios tienen el mismo pasword");
    return text;
}

const QString &technicalCodeWarning()
{
    static const QString text = QStringLiteral("Peligo uno o mas usuarios tienen el mismo código\r\n"
                                               "Pide el restablecimiento  de contraseña o contraseña tecnica");
    return text;
}

bool hasRows(const ds::DataSet &t)
{
    return t.isActive() && t.store() && t.store()->rowCount() > 0;
}

// A second cursor on every row of a table (no range, no filter, sorted on the
// table's key), after the table's own pending change is stored.
std::unique_ptr<ds::DataSet> worker(ds::DataSet &t)
{
    t.checkBrowseMode();
    return t.clone(true);
}

void setText(ds::DataSet &t, QStringView field, const QString &v) { t.fieldByName(field).setAsString(v); }
qint32 intOf(ds::DataSet &t, QStringView field) { return t.fieldByName(field).asInteger(); }
QString textOf(ds::DataSet &t, QStringView field) { return t.fieldByName(field).asString(); }

QString numbered(const char *prefix, int k) { return QLatin1String(prefix) + QString::number(k); }

// The integer fields `prefix`1 .. `prefix`n of a table, by index.
template <int n>
std::array<int, n> numberedFields(const ds::DataSet &t, const char *prefix)
{
    std::array<int, n> f{};
    for (int k = 0; k < n; ++k) {
        f[std::size_t(k)] = t.fieldIndex(numbered(prefix, k + 1));
        Q_ASSERT(f[std::size_t(k)] >= 0 && t.def().field(f[std::size_t(k)]).type == ds::FieldType::Integer);
    }
    return f;
}

// Whether row r holds v in one of the integer fields, as Field::asInteger reads them
// (null is 0). Rules look at the stored rows first, so a rule that has nothing to change
// moves no cursor: the rules run on every assignment of a whole section read.
template <std::size_t n>
bool rowHolds(const ds::Store &s, ds::RowId r, const std::array<int, n> &fields, qint64 v)
{
    for (int f : fields)
        if ((s.isNull(r, f) ? 0 : s.intValue(r, f)) == v)
            return true;
    return false;
}

template <std::size_t n>
bool anyRowHolds(const ds::DataSet &t, const std::array<int, n> &fields, qint64 v)
{
    const ds::Store *s = t.store();
    if (!s)
        return false;
    for (int i = 0; i < s->rowCount(); ++i)
        if (rowHolds(*s, s->rowAt(i), fields, v))
            return true;
    return false;
}

// Clears, or renames, the device inputs linked to one zone, in every row of a
// 433 MHz or 868 MHz device table. `name` null: unlink.
void relinkDeviceInputs(ds::DataSet &devices, qint32 zone, const QString *name)
{
    if (!hasRows(devices) || devices.state() == ds::State::Opening)
        return;
    ds::ControlsDisabled quiet(devices);
    devices.checkBrowseMode();
    const auto linked = numberedFields<5>(devices, "_In");
    if (!anyRowHolds(devices, linked, zone))
        return;
    auto w = worker(devices);
    ds::Field *in[5];
    ds::Field *input[5];
    for (int k = 0; k < 5; ++k) {
        in[k] = &w->fieldByName(numbered("_In", k + 1));
        input[k] = &w->fieldByName(numbered("_Input", k + 1));
    }
    for (const ds::Bookmark &b : w->visibleBookmarks()) {
        if (!rowHolds(*w->store(), b.row, linked, zone))
            continue;
        w->gotoBookmark(b);
        for (int k = 0; k < 5; ++k) {
            if (in[k]->asInteger() != zone)
                continue;
            w->edit();
            if (name) {
                input[k]->setAsString(*name);
                in[k]->setAsInteger(zone);
            } else {
                input[k]->setAsString(QString());
                in[k]->setAsInteger(0);
            }
            w->post();
        }
    }
}

// Rows of a cursor whose key (_ID) equals id, by bookmark.
std::vector<ds::Bookmark> rowsWithId(ds::DataSet &w, qint32 id)
{
    w.setRange(id, id);
    return w.visibleBookmarks();
}

bool isEntryOf(const QString &text, std::span<const QStringView> list)
{
    for (QStringView v : list)
        if (text.compare(v, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void warn(const TDM &dm, const QString &text)
{
    if (dm.Windows)
        dm.Windows->ShowWarning(text);
    else
        qWarning().noquote() << text;
}

void emptyNested(ds::DataSet &parent, QStringView field)
{
    ds::DataSet &child = parent.nested(field);
    child.checkBrowseMode();
    while (!child.isEmpty()) {
        child.first();
        child.remove();
    }
}

// ---- The change rules, one per schema mark. Each gets the data module and the field
// just assigned; "the row" is the current row of that field's cursor.

// Zone function: the partition columns apply to the arming functions only.
void zoneFunctionRule(TDM &, ds::Field &f)
{
    const QString v = f.asString();
    const bool arming = v == langsrc::InputFunctionNames[7] || v == langsrc::InputFunctionNames[8]
        || v == langsrc::InputFunctionNames[9];
    f.dataSet().fieldByName(u"_EnablePzX").setAsBoolean(arming);
}

// Zone texts: the zone's name follows it to the wireless zone list, the 433 MHz device
// inputs and its Contact ID event.
void zoneTextRule(TDM &dm, ds::Field &f)
{
    ds::DataSet &zone = f.dataSet();
    const qint32 z = intOf(zone, u"_ID");
    // A zone without a number yet is nobody's: _ID 0 is the wireless list's placeholder.
    if (z < 1)
        return;
    const QString name = textOf(zone, u"_Nome");
    ds::ControlsDisabled quiet{dm.CDSet_Ingressi, dm.CDSet_DeviceRadio, dm.CDSet_ZoneRadio};

    if (hasRows(*dm.CDSet_ZoneRadio)) {
        auto w = worker(*dm.CDSet_ZoneRadio);
        for (const ds::Bookmark &b : rowsWithId(*w, z)) {
            w->gotoBookmark(b);
            w->edit();
            setText(*w, u"_Nome", name);
            w->post();
        }
    }

    relinkDeviceInputs(*dm.CDSet_DeviceRadio, z, &name);

    ds::DataSet &events = *dm.CDSet_ContactID_Eventi;
    if (events.isActive() && events.state() == ds::State::Browse && events.recordCount() >= z + 28) {
        auto w = events.clone(false);
        w->setRecNo(z + 28);
        w->edit();
        setText(*w, u"_Nome",
                name + u' ' + textOf(zone, u"_Msg1") + u' ' + textOf(zone, u"_Msg2") + u' ' + textOf(zone, u"_Msg3")
                    + u' ' + textOf(zone, u"_Msg4"));
        w->post();
    }
}

// Zone type: a wireless zone is listed for the device pages; any change of type unlinks
// the zone from every device input.
void zoneTypeRule(TDM &dm, ds::Field &f)
{
    ds::DataSet &zone = f.dataSet();
    const qint32 z = intOf(zone, u"_ID");
    if (z < 1)
        return;
    ds::DataSet &list = *dm.CDSet_ZoneRadio;
    {
        ds::ControlsDisabled quiet(list);
        if (f.asString() == langsrc::InputTypeNames[3]) {
            if (list.state() != ds::State::Opening && hasRows(list)) {
                auto w = worker(list);
                if (rowsWithId(*w, z).empty()) {
                    w->cancelRange();
                    w->append();
                    w->fieldByName(u"_ID").setAsInteger(z);
                    setText(*w, u"_Nome", textOf(zone, u"_Nome"));
                    w->post();
                }
            }
        } else if (hasRows(list)) {
            auto w = worker(list);
            w->setRange(z, z);
            while (!w->isEmpty()) {
                w->first();
                w->remove();
            }
        }
    }
    relinkDeviceInputs(*dm.CDSet_DeviceRadio, z, nullptr);
    relinkDeviceInputs(*dm.CDSet_DeviceRadioZirel, z, nullptr);
}

// Message word: its new text replaces the copies in zones, outputs, partitions and
// groups that refer to it. A word being added refers to nothing yet.
void messageWordRule(TDM &dm, ds::Field &f)
{
    ds::DataSet &words = f.dataSet();
    if (words.state() == ds::State::Insert)
        return;
    const qint32 w = intOf(words, u"_ID");
    const QString text = f.asString();
    for (ds::DataSet *t : {dm.CDSet_Ingressi, dm.CDSet_Uscite, dm.CDSet_Parziali, dm.CDSet_Group}) {
        if (!hasRows(*t))
            continue;
        ds::ControlsDisabled quiet(*t);
        t->checkBrowseMode();
        const auto refs = numberedFields<4>(*t, "_IMsg");
        if (!anyRowHolds(*t, refs, w))
            continue;
        auto c = worker(*t);
        ds::Field *idx[4];
        ds::Field *msg[4];
        for (int k = 0; k < 4; ++k) {
            idx[k] = &c->fieldByName(numbered("_IMsg", k + 1));
            msg[k] = &c->fieldByName(numbered("_Msg", k + 1));
        }
        for (const ds::Bookmark &b : c->visibleBookmarks()) {
            if (!rowHolds(*c->store(), b.row, refs, w))
                continue;
            c->gotoBookmark(b);
            for (int k = 0; k < 4; ++k) {
                if (idx[k]->asInteger() != w)
                    continue;
                c->edit();
                msg[k]->setAsString(text);
                c->post();
            }
        }
    }
    if (dm.Transfer)
        dm.Transfer->MessagesSynced = false;
}

// User code: warn of a code another user has, or one that equals the installer or reset
// code. The code is kept either way.
void userCodeRule(TDM &dm, ds::Field &f)
{
    ds::DataSet &users = f.dataSet();
    if (users.state() == ds::State::Insert || (dm.Transfer && dm.Transfer->TransferBusy))
        return;
    const QString code = f.asString();
    if (!code.isEmpty() && code != kNoCode6 && code != kNoCode4) {
        auto c = users.clone(false);
        const int own = users.recNo();
        const int count = c->recordCount();
        ds::Field &other = c->fieldByName(u"_Codice");
        for (int i = 1; i <= count; ++i) {
            c->setRecNo(i);
            if (i != own && other.asString() == code) {
                warn(dm, duplicateCodeWarning());
                break;
            }
        }
    }
    if (code == dm.CDSet_Tremavo_PswInstallatore->asString() || code == dm.CDSet_Tremavo_PswReset->asString())
        warn(dm, technicalCodeWarning());
}

// User name: the users linked to outputs carry the user's name.
void userNameRule(TDM &dm, ds::Field &f)
{
    ds::DataSet &outs = *dm.CDSet_Uscite;
    if (!hasRows(outs))
        return;
    // Most installations link no user to any output: look before walking.
    const ds::Store &s = *outs.store();
    const int linkField = s.def().indexOf(u"_Uscita_Utente");
    bool anyLink = false;
    for (int i = 0; i < s.rowCount() && !anyLink; ++i)
        if (const ds::Store *links = s.nestedIfAny(s.rowAt(i), linkField))
            anyLink = links->rowCount() > 0;
    if (!anyLink)
        return;
    const qint32 u = intOf(f.dataSet(), u"_ID");
    const QString name = f.asString();
    dm.CDSet_UserLink->checkBrowseMode();
    auto c = worker(outs);
    ds::DataSet &links = c->nested(u"_Uscita_Utente");
    for (const ds::Bookmark &b : c->visibleBookmarks()) {
        c->gotoBookmark(b);
        if (links.isEmpty())
            continue;
        for (const ds::Bookmark &l : rowsWithId(links, u)) {
            links.gotoBookmark(l);
            links.edit();
            setText(links, u"_Nome", name);
            links.post();
        }
        links.cancelRange();
    }
}

// Output function: the telephone columns apply to two functions only.
void outputFunctionRule(TDM &, ds::Field &f)
{
    const QString v = f.asString();
    const bool phones = v == OutputFunctionNamesType2[2] || v == OutputFunctionNamesType7[22];
    f.dataSet().fieldByName(u"_EnableAssociaTelx").setAsBoolean(phones);
}

// Time and date texts back into range. A part that is not a number is an error for
// whoever assigned it.
template <timetext::Kind kind>
void timeTextRule(TDM &, ds::Field &f)
{
    const QString text = f.asString();
    const QString sep = kind == timetext::Kind::ExclusionDate ? GetDateSeparator() : GetTimeSeparator();
    const timetext::Parsed r = timetext::Normalise(kind, text, sep);
    if (!r.ok)
        throw ds::Error(f.dataSet().name(), f.name(), r.error);
    if (r.text != text)
        f.setAsString(r.text);
}

// Input expansion: enabling or disabling one narrows the wiring types the on-board zones
// of the small models may keep.
void inputExpansionRule(TDM &dm, ds::Field &)
{
    struct Span {
        int first, last;
        std::span<const QStringView> allowed;
    };
    static const auto wired16 = std::span<const QStringView>(langsrc::InputTypeNames).first(16);
    static const auto wireless = std::span<const QStringView>(langsrc::InputTypeWirelessNames);
    std::vector<Span> spans;
    switch (dm.GetSystemType()) {
    case 1:
    case 4: spans = {{1, 4, wired16}, {5, 12, wireless}}; break;
    case 2:
    case 5: spans = {{1, 8, wired16}, {9, 24, wireless}}; break;
    default: return;
    }
    ds::DataSet &zones = *dm.CDSet_Ingressi;
    if (!hasRows(zones))
        return;
    zones.checkBrowseMode();
    auto c = zones.clone(false);
    ds::Field &type = c->fieldByName(u"_TipoIngresso");
    const QString none = langsrc::InputTypeNames[0].toString();
    for (const Span &s : spans) {
        for (int i = s.first; i <= s.last && i <= c->recordCount(); ++i) {
            c->setRecNo(i);
            if (isEntryOf(type.asString(), s.allowed))
                continue;
            c->edit();
            type.setAsString(none);
            c->post();
        }
    }
}

using RuleHandler = void (*)(TDM &, ds::Field &);

struct RuleBinding {
    FieldRule rule;
    RuleHandler handler;
};

// Every schema mark and its handler.
constexpr RuleBinding kFieldRules[] = {
    {FieldRule::ZoneText, zoneTextRule},
    {FieldRule::ZoneType, zoneTypeRule},
    {FieldRule::ZoneFunction, zoneFunctionRule},
    {FieldRule::OutputFunction, outputFunctionRule},
    {FieldRule::PulseTime, timeTextRule<timetext::Kind::Pulse>},
    {FieldRule::UserName, userNameRule},
    {FieldRule::UserCode, userCodeRule},
    {FieldRule::TimerTime, timeTextRule<timetext::Kind::Timer>},
    {FieldRule::ExclusionDate, timeTextRule<timetext::Kind::ExclusionDate>},
    {FieldRule::MessageWord, messageWordRule},
    {FieldRule::InputExpansion, inputExpansionRule},
};

RuleHandler handlerOf(FieldRule rule)
{
    if (rule == FieldRule::None)
        return nullptr;
    for (const RuleBinding &b : kFieldRules)
        if (b.rule == rule)
            return b.handler;
    return nullptr;
}

} // namespace

std::vector<FieldRule> model::handledFieldRules()
{
    std::vector<FieldRule> out;
    for (const RuleBinding &b : kFieldRules)
        out.push_back(b.rule);
    return out;
}

QStringList model::fieldRuleMismatches(std::span<const TableSpec> tables, std::span<const FieldRule> handled)
{
    QStringList out;
    std::vector<FieldRule> marked;
    for (const TableSpec &t : tables)
        for (const FieldSpec &f : t.fields) {
            if (f.rule == FieldRule::None)
                continue;
            marked.push_back(f.rule);
            if (std::find(handled.begin(), handled.end(), f.rule) == handled.end())
                out << QStringLiteral("%1.%2: rule %3 has no handler").arg(QLatin1String(t.name), QLatin1String(f.name)).arg(int(f.rule));
        }
    for (auto it = handled.begin(); it != handled.end(); ++it) {
        if (*it == FieldRule::None)
            out << QStringLiteral("a handler for no rule");
        else if (std::find(marked.begin(), marked.end(), *it) == marked.end())
            out << QStringLiteral("rule %1 has a handler but no field carries it").arg(int(*it));
        if (std::find(handled.begin(), it, *it) != it)
            out << QStringLiteral("rule %1 has two handlers").arg(int(*it));
    }
    return out;
}

void TDM::InstallRules()
{
    // Checked once: the schema and the handler table are constant data.
    static const QStringList mismatches = model::fieldRuleMismatches(model::schemaTables(), model::handledFieldRules());
    if (!mismatches.isEmpty())
        qFatal("field rules and their marks in the schema differ: %s", qPrintable(mismatches.join(QStringLiteral("; "))));

    // ---- Change rules, from the marks.
    for (const model::TableSpec &t : model::schemaTables())
        for (size_t i = 0; i < t.fields.size(); ++i)
            if (const RuleHandler h = handlerOf(t.fields[i].rule))
                table(t.id)->field(int(i)).setOnChange([this, h](ds::Field &f) { h(*this, f); });

    // ---- Insert limits of the grids (a code insert is never refused).
    struct Limit {
        ds::DataSet *table;
        std::function<qint32()> limit;
    };
    const Limit limits[] = {
        {CDSet_Ingressi, [this] { return SystemLimits.ZonesPerPartition; }},
        {CDSet_Uscite, [this] { return SystemLimits.OutputLimit(); }},
        {CDSet_Time_Uscite, [this] { return SystemLimits.OutputLimit(); }},
        {CDSet_Utenti, [this] { return SystemLimits.MaxUsers; }},
        {CDSet_Time_Utenti, [this] { return SystemLimits.MaxUsers; }},
        {CDSet_Parziali, [this] { return SystemLimits.Partitions; }},
        {CDSet_Time_Parziali, [this] { return SystemLimits.Partitions; }},
        {CDSet_Group, [this] { return SystemLimits.Groups; }},
        {CDSet_Time_Day, [this] { return SystemLimits.Days; }},
        {CDSet_Time_Timers, [this] { return SystemLimits.TimersPerDay; }},
        {CDSet_Time_Esclusione_Data, [this] { return SystemLimits.ExclusionPeriods; }},
        {CDSet_Phone, [this] { return SystemLimits.PhoneRecords; }},
        {CDSet_ExpIngressi, [this] { return SystemLimits.InputExpansions; }},
        {CDSet_ExpUscite, [this] { return SystemLimits.OutputExpansions; }},
        {CDSet_Prese, [this] { return SystemLimits.RfidReaders; }},
        {CDSet_ExpRadio, [this] { return SystemLimits.RadioExpansions; }},
        {CDSet_ExpGSM, [this] { return SystemLimits.GsmModules; }},
        {CDSet_DeviceRadio, [this] { return SystemLimits.RadioDevices; }},
        {CDSet_ContactID, [this] { return SystemLimits.ContactIdNumbers; }},
        {CDSet_ContactID_Eventi, [this] { return SystemLimits.ContactIdEvents; }},
        {CDSet_Tastiere, [this] { return SystemLimits.Keypads; }},
        {CDSet_Messaggi, [] { return 187; }},
        {CDSet_DeviceRadioZirel, [this] { return SystemLimits.RadioDevicesZirel; }},
    };
    for (const Limit &l : limits) {
        // Every row under the current parent counts, also those a page filter hides.
        l.table->beforeInsert = [limit = l.limit](ds::DataSet &t) {
            const int count = t.store() ? t.store()->rowCount() : 0;
            return count < limit();
        };
    }

    // ---- A row's nested rows go before it, so their own delete checks run.
    CDSet_Group->beforeDelete = [](ds::DataSet &t) { emptyNested(t, u"_Parzial"); };
    CDSet_Parziali->beforeDelete = [](ds::DataSet &t) { emptyNested(t, u"_Zone"); };
    CDSet_Prese->beforeDelete = [](ds::DataSet &t) { emptyNested(t, u"_Leds"); };
    CDSet_Time_Day->beforeDelete = [](ds::DataSet &t) { emptyNested(t, u"_TTimers"); };
    CDSet_Time_Timers->beforeDelete = [](ds::DataSet &t) {
        emptyNested(t, u"_TUtenti");
        emptyNested(t, u"_TParziali");
        emptyNested(t, u"_TUscite");
    };
    CDSet_Uscite->beforeDelete = [](ds::DataSet &t) {
        emptyNested(t, u"_Uscita_Ingresso");
        emptyNested(t, u"_Uscita_Utente");
    };
}
