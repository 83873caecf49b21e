#include "windows/editor/ReceiverRules.h"

#include "model/ControlNames.h"
#include "platform/dataset/DataSet.h"

namespace receivers {

namespace {

bool usable(const ds::DataSet &t)
{
    return t.isActive() && t.state() != ds::State::Opening && t.currentRow() >= 0;
}

} // namespace

QStringList NumberColumns()
{
    return {QStringLiteral("_Nome"), QStringLiteral("_Tel"), QStringLiteral("_PrefixPSTN"), QStringLiteral("_PrefixGSM")};
}

bool ReceiverHasCoding(int row)
{
    return row >= 1 && row <= 7 && row % 2 == 1;
}

int PhoneColumn(QStringView field)
{
    // The length is tested first, so "_Tel10" gives 0 and back() is not reached on an empty name.
    // Unlike CodeEditorFor, this match is case-sensitive.
    if (field.size() == 5 && field.startsWith(u"_Tel") && field.back() >= u'1' && field.back() <= u'8')
        return field.back().digitValue();
    return 0;
}

QStringView CodeEditorFor(QStringView field)
{
    const auto is = [field](const char16_t *f) { return field.compare(QStringView(f), Qt::CaseInsensitive) == 0; };
    if (is(u"_FPT_Ins") || is(u"_FPT_Dis"))
        return ctl::UserReportCodeEditor;
    if (is(u"_FPT_AllZona") || is(u"_FPT_RipAllZona") || is(u"_FPT_CodEscZona"))
        return ctl::ZoneReportCodeEditor;
    if (is(u"_Code"))
        return ctl::SystemReportCodeEditor;
    return {};
}

void FlipPhoneFlag(ds::DataSet &phone, QStringView field)
{
    if (!usable(phone))
        return;
    ds::Field *f = phone.findField(field);
    if (!f)
        return;
    // Both writes need the row in edit mode, so edit() comes before them.
    phone.edit();
    f->setAsBoolean(!f->asBoolean());
    phone.fieldByName(u"_ID").setAsInteger(phone.recNo());
    if (phone.editing())
        phone.post();
}

} // namespace receivers
