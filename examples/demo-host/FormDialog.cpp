#include "FormDialog.h"

#include "DemoText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Velmora::Tarn::DemoHost {

FormDialog::FormDialog(QWidget* parent)
    : QDialog(parent)
    , m_fields(new QFormLayout)
{
    setObjectName(QStringLiteral("formDialog"));
    // The command line keeps the focus, to answer the form there as well.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_fields);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &FormDialog::answer);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void FormDialog::showForm(const QString& title, const QList<FormField>& fields)
{
    setWindowTitle(title);
    while (m_fields->rowCount() > 0)
        m_fields->removeRow(0);
    for (const FormField& field : fields) {
        auto* box = new QComboBox;
        box->setObjectName(field.name);
        box->addItems(field.values);
        box->setCurrentText(field.value);
        m_fields->addRow(field.name, box);
    }
    if (fields.isEmpty())
        m_fields->addRow(new QLabel(demoText(QStringLiteral("This form has no fields in the demo."))));
    show();
}

void FormDialog::answer()
{
    QStringList fields;
    for (const QComboBox* box : findChildren<QComboBox*>())
        fields.append(box->objectName() + QLatin1Char('=') + box->currentText());
    hide();
    Q_EMIT answered(fields.join(QStringLiteral("; ")));
}

} // namespace Velmora::Tarn::DemoHost
