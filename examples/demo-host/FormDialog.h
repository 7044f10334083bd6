#ifndef DEMOHOST_FORMDIALOG_H
#define DEMOHOST_FORMDIALOG_H

#include "CommandHandler.h"

#include <QDialog>

class QFormLayout;

namespace Velmora::Tarn::DemoHost {

// The small dialog of a form parameter: a box per field. It does not block
// the window; the command line answers the form as well.
class FormDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FormDialog(QWidget* parent = nullptr);

    void showForm(const QString& title, const QList<FormField>& fields);

Q_SIGNALS:
    // OK: the fields as "name=value; name=value", as typed on the command line.
    void answered(const QString& fields);

private:
    void answer();

    QFormLayout* const m_fields;
};

} // namespace Velmora::Tarn::DemoHost

#endif
