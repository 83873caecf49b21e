// Every edit mask of the schema: what the editor accepts and stores opens again valid,
// with the same characters in the same slots' order, and stores the same text.
#include "model/Schema.h"
#include "platform/text/EditMask.h"
#include "platform/text/MaskedInput.h"
#include "support/TestRegistry.h"

#include <QSet>
#include <QTest>

using text::EditMask;
using text::MaskedInput;

namespace {

// What an installer types: values that start or end with a literal's character, hold a
// blank or a sign, are short or fill the mask.
const char16_t *const kKeys[] = {
    u"+39123", u"39123", u"-5", u"+", u"1", u" 530", u"0530", u"123005", u"3112", u"192.168.1.1", u"10.0.0.1",
    u"1234567890123456", u"portal 1", u"ab-cd", u"- y", u"c-", u".5.", u":30", u"12 ENE 2019", u"12ENE85", u" 5ene85", u"1/2",
    u" 9", u"9 ", u"a b", u"ZZ", u"_x_",
};

QString withoutBlanks(QString s, QChar blank)
{
    s.remove(blank);
    s.remove(u' ');
    return s;
}

} // namespace

class TstSchemaMasks : public QObject {
    Q_OBJECT
private slots:
    void storedValueReopensValid_data()
    {
        QTest::addColumn<QString>("mask");
        QSet<QString> seen;
        for (const model::TableSpec &t : model::schemaTables())
            for (const model::FieldSpec &f : t.fields)
                if (f.mask && !seen.contains(QString::fromUtf8(f.mask))) {
                    seen.insert(QString::fromUtf8(f.mask));
                    QTest::addRow("%s %s", f.name, f.mask) << QString::fromUtf8(f.mask);
                }
        QVERIFY(seen.size() > 10);
    }
    void storedValueReopensValid()
    {
        QFETCH(QString, mask);
        const EditMask m(mask);
        int stored = 0;
        for (const char16_t *keys : kKeys) {
            MaskedInput typed{m};
            typed.typeText(0, QStringView(keys));
            const QString text = typed.storedText();
            if (!typed.isValid() || text.isEmpty())
                continue; // the editor does not store it
            ++stored;
            const MaskedInput reopened{m, text};
            const QByteArray what = QStringLiteral("keys \"%1\", stored \"%2\", shown \"%3\"")
                                        .arg(QStringView(keys), text, reopened.editText()).toUtf8();
            QVERIFY2(reopened.isValid(), what.constData());
            QVERIFY2(reopened.storedText() == text, what.constData());
            QVERIFY2(withoutBlanks(reopened.editText(), m.blank()) == withoutBlanks(typed.editText(), m.blank()),
                     what.constData());
            // Every slot holds a character it takes: the next edit of any slot is free.
            for (int i = 0; i < m.size(); ++i)
                if (m.isSlot(i) && reopened.cells()[i] != QChar(EditMask::kEmpty))
                    QVERIFY2(m.accepts(i, reopened.cells()[i]), what.constData());
        }
        QVERIFY(stored > 0);
    }
};

TREMAVO_TEST(TstSchemaMasks)
#include "tst_schemamasks.moc"
