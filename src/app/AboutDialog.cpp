/*
 * Builds the whole dialog in its constructor: a version line, a form with two values taken from
 * SystemInfo, and an OK button that closes it.
 */
#include "AboutDialog.h"

#include "SystemInfo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tsk {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About Tsumikage Editor"));
    setObjectName(QStringLiteral("AboutDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Tsumikage Version 1.0"), this));

    // The form has no parent until addLayout hands it to the outer layout.
    auto* values = new QFormLayout;
    // Both figures are read here and not refreshed, so an open dialog keeps the values from its
    // construction.
    auto* memory = new QLabel(QString::fromStdString(SystemInfo::physicalMemoryText()), this);
    memory->setObjectName(QStringLiteral("PhysicalMemory"));
    auto* disk = new QLabel(QString::fromStdString(SystemInfo::freeDiskText()), this);
    disk->setObjectName(QStringLiteral("FreeDiskSpace"));
    values->addRow(QStringLiteral("Physical Memory: "), memory);
    values->addRow(QStringLiteral("Free Disk Space: "), disk);
    layout->addLayout(values);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace tsk
