#pragma once
// A data module with new installations, the locale fixed and the message boxes
// recorded instead of shown.
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"

#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <memory>

class RecordingWindows : public TDMWindows {
public:
    QStringList messages;
    QStringList warnings;
    void ShowMessage(const QString &text) override { messages << text; }
    void ShowWarning(const QString &text) override { warnings << text; }
    void CreateForm_Anagrafica() override {}
    void CreateComSet() override {}
    void CreateForm1() override {}
    void CreateSendingDlg() override {}
    void CreateTypeCentral() override {}
    void CreateForm6() override {}
    void SetForm6Visible(bool) override {}
    void ShowForm_Anagrafica() override {}
    void ShowDatabasePath(const QString &) override {}
};

struct RulesFixture {
    QTemporaryDir dir;
    RecordingWindows windows;
    std::unique_ptr<TDM> dm;

    explicit RulesFixture(int model = 3)
    {
        SetProgramFolder(dir.path());
        SetSeparatorLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        dm = std::make_unique<TDM>();
        dm->Windows = &windows;
        dm->AddDataSet(model);
    }
    ~RulesFixture()
    {
        SetProgramFolder(QString());
        SetSeparatorLocale(std::nullopt);
    }
    TDM &operator*() { return *dm; }
    TDM *operator->() { return dm.get(); }
};

// Rows of every table of the current installation, nested rows summed, by table name.
inline void countRows(const ds::Store &s, std::map<QString, int> &out)
{
    out[s.def().name] += s.rowCount();
    for (int i = 0; i < s.rowCount(); ++i)
        for (int f = 0; f < s.def().fieldCount(); ++f)
            if (s.def().field(f).type == ds::FieldType::Nested)
                if (const ds::Store *c = s.nestedIfAny(s.rowAt(i), f))
                    countRows(*c, out);
}

inline std::map<QString, int> rowsOfCurrentInstallation(TDM &dm)
{
    std::map<QString, int> out;
    const ds::Store &root = *dm.CDSet_Tremavo->store();
    const ds::RowId r = dm.CDSet_Tremavo->currentRowId();
    for (int f = 0; f < root.def().fieldCount(); ++f)
        if (root.def().field(f).type == ds::FieldType::Nested)
            if (const ds::Store *c = root.nestedIfAny(r, f))
                countRows(*c, out);
    return out;
}

// Sets one field of row `recNo` of a table and posts.
inline void setAt(ds::DataSet &t, int recNo, QStringView field, const QVariant &v)
{
    t.setRecNo(recNo);
    t.edit();
    t.fieldByName(field).setValue(v);
    t.post();
}

inline QString textAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asString();
}

inline qint32 intAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asInteger();
}
