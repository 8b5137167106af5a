#include "view/ClipboardBytes.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace tsk {

void ClipboardBytes::put(std::string_view bytes, const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(kMimeType),
                  QByteArray(bytes.data(), qsizetype(bytes.size())));
    QApplication::clipboard()->setMimeData(data);
}

std::optional<std::string> ClipboardBytes::raw() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QString type = QString::fromLatin1(kMimeType);
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    return data->data(type).toStdString();
}

} // namespace tsk
