#include "windows/editor/GridEditRules.h"
#include "windows/editor/ZoneRules.h"

#include "model/ControlNames.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/Vocabulary.h"
#include "platform/dataset/ControlsDisabled.h"
#include "platform/dataset/DataSet.h"

#include <algorithm>
#include <optional>

namespace gridrules {

namespace {

bool editing(const ds::DataSet &t)
{
    return t.state() == ds::State::Edit || t.state() == ds::State::Insert;
}

void postIfEditing(ds::DataSet &t)
{
    if (editing(t))
        t.post();
}

bool isOneOf(QStringView value, std::initializer_list<const char16_t *> names)
{
    for (QStringView n : names)
        if (value == QStringView(n))
            return true;
    return false;
}

// "_Msg3" -> 3; 0 for any other field.
int messageSlot(QStringView field)
{
    for (int k = 1; k <= 4; ++k)
        if (field == QStringLiteral("_Msg%1").arg(k))
            return k;
    return 0;
}

// The display name of a code through a code list and its name list.
QString nameOfCode(const PickList &codes, const PickList &names, QStringView code)
{
    // The two lists run in parallel: the position of the code in the first is the position of its
    // name in the second. An unknown code gives an empty name.
    const int i = codes.IndexOfExact(code);
    return i < 0 ? QString() : names.Item(i);
}

// Goes over the selected rows of a grid once it holds at least `threshold` of them
// (the current row added first), calling `each` on every other row that is still
// there, and comes back to the row it started from. The current row already holds
// the value and has been posted.
void spread(ds::DataSet &t, RowSelection *sel, std::size_t threshold, const std::function<void(ds::DataSet &)> &each)
{
    // The selection is counted before the current row joins it. With a threshold of 1, one
    // selected row elsewhere is enough to start the walk; with 2, a lone selected row changes
    // nothing. A grid without a selection object is left alone too.
    if (!sel || !t.isActive() || t.currentRow() < 0 || sel->SelectedRows().size() < threshold)
        return;
    postIfEditing(t);
    const ds::Bookmark here = t.bookmark();
    sel->SelectRow(here);
    // The list is a copy taken after the current row joined, so edits that alter the selection do
    // not disturb the loop. A bookmark whose row has gone is passed over.
    for (const ds::Bookmark &b : sel->SelectedRows()) {
        if (b == here || !t.bookmarkValid(b))
            continue;
        t.gotoBookmark(b);
        each(t);
    }
    if (t.bookmarkValid(here))
        t.gotoBookmark(here);
}

// The wirings that take over the twin zones: the two-zone and three-zone ones.
constexpr int FirstTwoZoneType = 16;
constexpr int ThreeZoneType = 22;

bool multiZone(QStringView type)
{
    return model::Vocabulary::Get().InputTypeList.IndexOf(type) >= FirstTwoZoneType;
}

bool wirelessOrFree(QStringView type)
{
    return model::Vocabulary::Get().InputTypeWirelessList.IndexOf(type) >= 0;
}

} // namespace

QString CheckStringToList(const QStringList &items, const QString &str)
{
    if (items.isEmpty())
        return str;
    for (const QString &item : items)
        if (item == str)
            return item;
    return items.front();
}

// A grid's selection as it stood when the rule first asked for it; rows the rule
// adds go to the grid as well.
class GridEditRules::HeldSelection : public RowSelection {
public:
    HeldSelection(QString grid, RowSelection &live)
        : m_grid(std::move(grid)), m_live(live), m_rows(live.SelectedRows())
    {
    }
    const QString &Grid() const { return m_grid; }
    std::vector<ds::Bookmark> SelectedRows() const override { return m_rows; }
    void SelectRow(const ds::Bookmark &row) override
    {
        if (std::find(m_rows.begin(), m_rows.end(), row) == m_rows.end())
            m_rows.push_back(row);
        m_live.SelectRow(row);
    }

private:
    QString m_grid;
    RowSelection &m_live;
    std::vector<ds::Bookmark> m_rows;
};

GridEditRules::Chain::Chain(GridEditRules &rules) : m_rules(rules)
{
    ++m_rules.m_chainDepth;
}

GridEditRules::Chain::~Chain()
{
    if (--m_rules.m_chainDepth == 0)
        m_rules.m_held.clear();
}

GridEditRules::GridEditRules(TDM &dm, SelectionLookup grids)
    : m_dm(dm), m_grids(std::move(grids))
{
}

GridEditRules::~GridEditRules() = default;

RowSelection *GridEditRules::selectionOf(QStringView grid)
{
    RowSelection *live = m_grids ? m_grids(grid) : nullptr;
    if (!live || m_chainDepth == 0)
        return live;
    for (const auto &held : m_held)
        if (held->Grid() == grid)
            return held.get();
    m_held.push_back(std::make_unique<HeldSelection>(grid.toString(), *live));
    return m_held.back().get();
}

void GridEditRules::MultiSelectComboBox(EditorBox &box, QStringView grid)
{
    const Chain chain(*this);
    ds::DataSet *t = box.Table();
    ds::Field *f = t ? t->findField(box.FieldName()) : nullptr;
    if (f && t->isActive() && t->currentRow() >= 0) {
        const QString value = f->asString();
        spread(*t, selectionOf(grid), 1, [&](ds::DataSet &row) {
            row.edit();
            row.fieldByName(box.FieldName()).setAsString(value);
            postIfEditing(row);
        });
        t->checkBrowseMode();
    }
    box.Hide();
}

void GridEditRules::MultiLookUpComboBox(EditorBox &box, QStringView grid)
{
    const Chain chain(*this);
    ds::DataSet *t = box.Table();
    ds::Field *f = t ? t->findField(box.FieldName()) : nullptr;
    if (f && t->isActive() && t->currentRow() >= 0) {
        ds::ControlsDisabled quiet(*t);
        const QString value = f->asString();
        // The panel receives the user's number, not the name shown.
        ds::Field *number = t->findField(u"_LinkUserID");
        const int user = number && m_dm.CDSet_Utenti
                             ? zonerules::LinkedUserNumber(*m_dm.CDSet_Utenti, box.ItemIndex(), value)
                             : 0;
        t->edit();
        f->setAsString(value);
        if (number && user > 0)
            number->setAsInteger(user);
        t->post();
        spread(*t, selectionOf(grid), 2, [&](ds::DataSet &row) {
            if (!row.fieldByName(u"_EnablePzX").asBoolean())
                return;
            row.edit();
            row.fieldByName(box.FieldName()).setAsString(value);
            if (number && user > 0)
                row.fieldByName(u"_LinkUserID").setAsInteger(user);
            row.post();
        });
    }
    box.Hide();
}

void GridEditRules::MultiSelectMessages(ds::Field &field, QStringView grid)
{
    const Chain chain(*this);
    ds::DataSet &t = field.dataSet();
    ds::ControlsDisabled quiet(t);
    const qint32 value = field.asInteger();
    const QString name = field.name();
    spread(t, selectionOf(grid), 2, [&](ds::DataSet &row) {
        row.edit();
        row.fieldByName(name).setAsInteger(value);
        row.post();
    });
}

void GridEditRules::MultiSelectChekBox(ds::Field &field, QStringView grid, ds::Field *fieldControl)
{
    const Chain chain(*this);
    ds::DataSet &t = field.dataSet();
    ds::ControlsDisabled quiet(t);
    const bool value = field.asBoolean();
    const QString name = field.name();
    const QString control = fieldControl ? fieldControl->name() : QString();
    spread(t, selectionOf(grid), 2, [&](ds::DataSet &row) {
        row.edit();
        if (control.isEmpty() || row.fieldByName(control).asBoolean())
            row.fieldByName(name).setAsBoolean(value);
        row.post();
    });
}

bool GridEditRules::ExpInActive() const
{
    ds::DataSet *exp = m_dm.CDSet_ExpIngressi;
    if (!exp || !exp->isActive())
        return false;
    // The search walks a clone with its own cursor, so the table's current row stays where it is;
    // the field reference follows the clone from row to row.
    auto c = exp->clone(false);
    const ds::Field &enable = c->fieldByName(u"_Enable");
    for (c->first(); !c->eof(); c->next())
        if (enable.asBoolean())
            return true;
    return false;
}

void GridEditRules::plainSpread(EditorBox &box, QStringView grid)
{
    postIfEditing(*box.Table());
    MultiSelectComboBox(box, grid);
}

void GridEditRules::DBComboBoxChange(EditorBox &box)
{
    const Chain chain(*this);
    ds::DataSet *t = box.Table();
    if (!t || !t->isActive() || t->currentRow() < 0 || !t->findField(box.FieldName()))
        return;
    const QString table = t->name();
    const QString field = box.FieldName();
    static const std::pair<const char16_t *, QStringView> plainTables[] = {
        {u"CDSet_Eventi_Sistema", ctl::SystemEventsGrid}, {u"CDSet_Time_Utenti", ctl::TimerUsersGrid},
        {u"CDSet_Time_Parziali", ctl::TimerPartitionsGrid},  {u"CDSet_Time_Uscite", ctl::TimerOutputsGrid},
        {u"CDSet_Utenti", ctl::UsersGrid},          {u"CDSet_ContactID", ctl::ReceiversGrid},
    };
    for (const auto &[name, grid] : plainTables)
        if (table == QStringView(name)) {
            plainSpread(box, grid);
            return;
        }
    if (table == u"CDSet_Ingressi") {
        if (messageSlot(field) != 0)
            messageWord(box, ctl::ZoneWordsGrid, true);
        else if (field.startsWith(u"_TipoChiamataTel"))
            plainSpread(box, ctl::ZonePhonesGrid);
        else
            zoneChange(box);
        return;
    }
    if (table == u"CDSet_Uscite") {
        if (messageSlot(field) != 0)
            messageWord(box, ctl::OutputWordsGrid, false);
        else
            outputChange(box);
        return;
    }
    if (table == u"CDSet_Parziali" || table == u"CDSet_Group") {
        if (box.ListOpen())
            return;
        t->edit();
        if (field == u"_Msg1")
            storeWordNumber(box.ItemIndex(), t->fieldByName(u"_IMsg1"));
        postIfEditing(*t);
        box.Hide();
        return;
    }
    if (table == u"CDSet_ContactID_Eventi")
        plainSpread(box, ctl::ContactIdEventsGrid);
    else if (table == u"CDSet_Adattamento")
        plainSpread(box, ctl::ZoneAdaptationGrid);
    else if (table == u"CDSet_Tastiere" && (field == u"_M1" || field == u"_M2"))
        plainSpread(box, ctl::KeypadsGrid);
    else if (table == u"CDSet_ExpGSM" && field == u"_GSM_NetworkType")
        plainSpread(box, ctl::GsmModulesGrid);
    else if (table == u"CDSet_DeviceRadioZirel" && field == u"_NomeDevice") {
        if (box.ListOpen())
            return;
        postIfEditing(*t);
        if (MultiSelectWirelessZirel)
            MultiSelectWirelessZirel(t->fieldByName(field));
        box.Hide();
    }
}

bool GridEditRules::storeWordNumber(int itemIndex, ds::Field &numberField)
{
    // The word's row by the chosen item's position: the items are the words in the
    // word table's order, and the same text may stand on several rows.
    ds::DataSet *words = m_dm.CDSet_Messaggi;
    const int position = itemIndex + 1;
    // Item 0 is record 1, and item -1 gives position 0, which is refused. A position past the last
    // word is refused as well, before the word table moves; on success that table stays on the
    // chosen word.
    if (!words || !words->isActive() || position < 1 || position > words->recordCount())
        return false;
    words->setRecNo(position);
    numberField.setAsInteger(words->fieldByName(u"_ID").asInteger());
    return true;
}

void GridEditRules::messageWord(EditorBox &box, QStringView grid, bool postFirstAlways)
{
    if (box.ListOpen())
        return;
    // Taken first: spreading moves the rows under the box.
    const int chosen = box.ItemIndex();
    ds::DataSet &t = *box.Table();
    if (postFirstAlways || editing(t))
        postIfEditing(t);
    // The text goes first and the number follows. If one other row was selected, this call adds
    // the current row to the selection, making two, so the number's spread below reaches its
    // threshold of 2 and covers the same rows.
    MultiSelectComboBox(box, grid);
    t.edit();
    ds::Field &number = t.fieldByName(QStringLiteral("_IMsg%1").arg(messageSlot(box.FieldName())));
    if (storeWordNumber(chosen, number)) {
        postIfEditing(t);
        MultiSelectMessages(number, grid);
    }
    postIfEditing(t);
}

void GridEditRules::zoneChange(EditorBox &box)
{
    ds::DataSet &t = *box.Table();
    const QString field = box.FieldName();
    if (!isOneOf(field, {u"_FuncIngresso", u"_TipoIngresso", u"_AttSirIngresso", u"_ImpulsiIngresso",
                         u"_TimeInIngresso", u"_CicliEsclusione", u"_TipoNc"}))
        return;
    postIfEditing(t);
    ds::Field &f = t.fieldByName(field);
    const QString value = f.asString();
    if (field == u"_FuncIngresso") {
        const model::Vocabulary &words = model::Vocabulary::Get();
        const bool arming = value == nameOfCode(words.InputFunctionCodeList, words.InputFunctionList, u"O")
                            || value == nameOfCode(words.InputFunctionCodeList, words.InputFunctionList, u"Z")
                            || value == nameOfCode(words.InputFunctionCodeList, words.InputFunctionList, u"Y");
        t.edit();
        ds::Field &enable = t.fieldByName(u"_EnablePzX");
        enable.setAsBoolean(arming);
        f.setAsString(value);
        postIfEditing(t);
        MultiSelectChekBox(enable, ctl::ZoneFunctionsGrid);
        MultiSelectComboBox(box, ctl::ZoneFunctionsGrid);
    } else if (field == u"_TipoIngresso") {
        wiringType(box);
    } else {
        t.edit();
        f.setAsString(value);
        postIfEditing(t);
        MultiSelectComboBox(box, ctl::ZoneFunctionsGrid);
    }
}

void GridEditRules::outputChange(EditorBox &box)
{
    ds::DataSet &t = *box.Table();
    const QString field = box.FieldName();
    if (!isOneOf(field, {u"_FunzioneUscita", u"_CondFunzionamento", u"_Polarita"}))
        return;
    postIfEditing(t);
    if (field == u"_FunzioneUscita") {
        const QString value = t.fieldByName(field).asString();
        const int type = m_dm.GetSystemType();
        const model::Vocabulary &words = model::Vocabulary::Get();
        const PickList *codes = words.OutputFunctionCodeListOf(type);
        const PickList *names = words.OutputFunctionListOf(type);
        const bool phones = codes && names
                            && (value == nameOfCode(*codes, *names, u"P") || value == nameOfCode(*codes, *names, u"W"));
        t.edit();
        t.fieldByName(u"_EnableAssociaTelx").setAsBoolean(phones);
        postIfEditing(t);
    }
    MultiSelectComboBox(box, ctl::OutputFunctionsGrid);
}

void GridEditRules::wiringType(EditorBox &box)
{
    ds::DataSet &t = *box.Table();
    postIfEditing(t);
    const int type = m_dm.GetSystemType();
    // Only the smaller boards of types 1, 2, 4 and 5 share a terminal between zones;
    // types 3, 6 and 7 offer no multi-zone wiring, so a choice there claims no twin.
    const bool twins = type == 1 || type == 2 || type == 4 || type == 5;
    const int n = type == 1 || type == 4 ? 4 : 8;
    const int r = t.recNo();
    if (!twins || r > n || ExpInActive()) {
        box.Hide();
        return;
    }
    const QString value = t.fieldByName(u"_TipoIngresso").asString();
    const QString freeType = model::Vocabulary::Get().InputTypeList.Item(0);
    const int count = t.recordCount();
    // A twin is claimed or freed only where a multi-zone wiring holds it: a zone with a
    // wiring of its own keeps it.
    const auto typeOf = [&](int rec) -> ds::Field * {
        if (rec > count)
            return nullptr;
        t.setRecNo(rec);
        return &t.fieldByName(u"_TipoIngresso");
    };
    const auto set = [&](ds::Field *f, const QString &text) {
        t.edit();
        f->setAsString(text);
        t.post();
    };
    const auto freeIfClaimed = [&](int rec) {
        if (ds::Field *f = typeOf(rec); f && multiZone(f->asString()))
            set(f, freeType);
    };
    const int i = model::Vocabulary::Get().InputTypeList.IndexOf(value);
    if (i < FirstTwoZoneType) {
        if (ds::Field *f = typeOf(r + n); f && !wirelessOrFree(f->asString())) {
            if (multiZone(f->asString()))
                set(f, freeType);
            freeIfClaimed(r + 2 * n);
        }
    } else if (i < ThreeZoneType) {
        if (ds::Field *f = typeOf(r + n))
            set(f, value);
        freeIfClaimed(r + 2 * n);
    } else {
        if (ds::Field *f = typeOf(r + n))
            set(f, value);
        if (ds::Field *f = typeOf(r + 2 * n))
            set(f, value);
    }
    t.setRecNo(r);
    box.Hide();
}

void GridEditRules::DBComboBoxIDCChange(EditorBox &box)
{
    const Chain chain(*this);
    ds::DataSet *t = box.Table();
    if (!t || !t->isActive() || t->currentRow() < 0) {
        box.Hide();
        return;
    }
    const QString field = box.FieldName();
    if (field == u"_FPT_Ins" || field == u"_FPT_Dis")
        plainSpread(box, ctl::UserReportCodesGrid);
    else if (field == u"_FPT_AllZona" || field == u"_FPT_RipAllZona" || field == u"_FPT_CodEscZona")
        plainSpread(box, ctl::ZoneReportCodesGrid);
    else if (field == u"_Code")
        plainSpread(box, ctl::SystemReportCodesGrid);
    box.Hide();
}

bool GridEditRules::storeShownItem(EditorBox &box)
{
    ds::DataSet *t = box.Table();
    ds::Field *f = t ? t->findField(box.FieldName()) : nullptr;
    const int index = box.ItemIndex();
    const QStringList items = box.Items();
    // A box that shows no item has nothing chosen to apply.
    if (!f || !t->isActive() || t->currentRow() < 0 || index < 0 || index >= items.size())
        return false;
    // The row is left in edit state on success, so the caller has to post it.
    t->edit();
    f->setAsString(CheckStringToList(items, items.at(index)));
    return true;
}

void GridEditRules::CommitShownItem(EditorBox &box)
{
    const Chain chain(*this);
    box.CloseList();
    if (storeShownItem(box))
        DBComboBoxChange(box);
    box.Hide();
}

void GridEditRules::CommitAdaptation(EditorBox &box)
{
    const Chain chain(*this);
    if (storeShownItem(box)) {
        postIfEditing(*box.Table());
        MultiSelectComboBox(box, ctl::ZoneAdaptationGrid);
    }
    box.Hide();
}

void GridEditRules::LeaveBox(EditorBox &box)
{
    // Moving into the box's own open list is not leaving it.
    if (box.ListOpen())
        return;
    if (ds::DataSet *t = box.Table(); t && t->isActive())
        postIfEditing(*t);
    box.Hide();
}

void GridEditRules::FlipCheck(ds::Field &field, QStringView grid, ds::Field *fieldControl)
{
    const Chain chain(*this);
    ds::DataSet &t = field.dataSet();
    if (!t.isActive() || t.state() == ds::State::Opening || t.currentRow() < 0)
        return;
    t.edit();
    field.setAsBoolean(!field.asBoolean());
    postIfEditing(t);
    MultiSelectChekBox(field, grid, fieldControl);
}

} // namespace gridrules
