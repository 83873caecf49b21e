/*
 * Builds small datasets and pick lists that a test can encode from or decode into without the real
 * tables. Table numbers its rows from 1 in _ID and counts later posts through a hook; set() posts
 * too, so a test that counts the posts of a read clears the counters after its setup. The list
 * functions return function-local statics, so the pointers a slot receives stay valid and are
 * shared between tests. Installation points the program folder at a temporary directory for as
 * long as it lives.
 */
#pragma once
// A small table of hand-made rows for the layout engine's tests: numbers,
// flags and texts of several sizes, with a count of the posts each row gets.
#include "codec/Layout.h"
#include "codec/LayoutCodec.h"
#include "codec/TableRows.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/dataset/DataSet.h"
#include "support/NewInstallation.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace layouttest {

using Bytes = std::vector<std::uint8_t>;

inline Bytes bytesOf(const QByteArray &b)
{
    return Bytes(b.begin(), b.end());
}

inline QByteArray hex(std::span<const std::uint8_t> b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size())).toHex(' ').toUpper();
}

inline PickList &items()
{
    static PickList l = [] {
        PickList p;
        p.Assign(QStringList{QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")});
        return p;
    }();
    return l;
}
// Pairs with items() by position; the third item, Tres, has an empty code.
inline PickList &codes()
{
    static PickList l = [] {
        PickList p;
        p.Assign(QStringList{QStringLiteral("U"), QStringLiteral("D"), QString()});
        return p;
    }();
    return l;
}
inline const PickList *itemList(int)
{
    return &items();
}
inline const PickList *codeList(int)
{
    return &codes();
}
// A model's own list: model 2 lacks the third item.
inline const PickList *modelItems(int model)
{
    static PickList two = [] {
        PickList p;
        p.Assign(QStringList{QStringLiteral("Uno"), QStringLiteral("Dos")});
        return p;
    }();
    if (model == 2)
        return &two;
    // Models 1 and 3 to 7 share the full list; a number outside 1 to 7 has none.
    return model >= 1 && model <= 7 ? &items() : nullptr;
}

struct Table {
    std::unique_ptr<ds::DataSet> t;
    std::vector<int> posts; // by _ID

    explicit Table(int rows)
    {
        ds::TableDef def(QStringLiteral("CDSet_Test"), QStringLiteral("_ID"));
        def.integer(QStringLiteral("_ID"));
        def.integer(QStringLiteral("_N"));
        def.integer(QStringLiteral("_M"));
        def.boolean(QStringLiteral("_B"));
        def.boolean(QStringLiteral("_C"));
        def.wideText(QStringLiteral("_T"), 16);
        def.wideText(QStringLiteral("_S"), 4);
        def.wideText(QStringLiteral("_L"), 40);
        t = std::make_unique<ds::DataSet>(def);
        for (int i = 1; i <= rows; ++i) {
            t->append();
            t->field(u"_ID").setAsInteger(i);
            t->field(u"_N").setAsInteger(0);
            t->field(u"_M").setAsInteger(0);
            t->field(u"_B").setAsBoolean(false);
            t->field(u"_C").setAsBoolean(false);
            t->post();
        }
        // One extra element lets _ID index the counts directly, element 0 staying unused. The hook
        // goes in after the rows are made, so building them counts nothing.
        posts.assign(std::size_t(rows) + 1, 0);
        // The hook holds the address of this Table, so a Table has to stay where it was built.
        t->afterPost = [this](ds::DataSet &d) {
            const int id = d.field(u"_ID").asInteger();
            if (id >= 0 && std::size_t(id) < posts.size())
                ++posts[std::size_t(id)];
        };
        t->first();
    }

    ds::Field &at(int recNo, QStringView field)
    {
        t->setRecNo(recNo);
        return t->field(field);
    }
    void set(int recNo, QStringView field, const QVariant &v)
    {
        t->setRecNo(recNo);
        t->edit();
        t->field(field).setValue(v);
        t->post();
    }
};

// A data module holding one new installation of a panel model, its settings
// in a folder of its own.
struct Installation {
    QTemporaryDir dir;
    std::unique_ptr<TDM> dm;
    explicit Installation(int model)
    {
        SetProgramFolder(dir.path());
        dm = std::make_unique<TDM>();
        testsupport::newInstallation(*dm, model);
    }
    // The folder setting is reset first; then dm goes before dir, in reverse order of declaration,
    // so the directory outlasts the data module.
    ~Installation() { SetProgramFolder(QString()); }
};

} // namespace layouttest
