#pragma once
// A multi-line edit of a memo or text field. It stores its text when it loses the
// focus and when its data source asks; lines are stored with CR LF, as the database
// file's memos hold them, unless the field's text used bare LF.

#include "platform/widgets/FieldLink.h"

#include <QPlainTextEdit>

namespace widgets {

class DbMemo : public QPlainTextEdit, public FieldBinding {
    Q_OBJECT
public:
    explicit DbMemo(QWidget *parent = nullptr);
    DbMemo(const QString &name, DataSource *source, const QString &fieldName, QWidget *parent = nullptr);

    bool isModified() const { return m_modified; }
    bool commit();
    void reload();

signals:
    void errorRaised(const QString &message);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_modified = false;
    bool m_loading = false;
    bool m_bareLf = false;
};

} // namespace widgets
