/*
 * Puts a copy on the clipboard as Unicode text and as raw bytes, under a type the encoding
 * chooses, and reads the bytes back by that type.
 */
#include "view/ClipboardBytes.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace tsk {

QString ClipboardBytes::mimeType(TextEncoding encoding) {
    return QString::fromLatin1(encoding.isUtf8() ? kUtf8MimeType : kMimeType);
}

void ClipboardBytes::put(std::string_view bytes, const QString& text, TextEncoding encoding) {
    // Both forms go into one object, because a second setMimeData would replace the first. The
    // clipboard takes ownership.
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(mimeType(encoding), QByteArray(bytes.data(), qsizetype(bytes.size())));
    QApplication::clipboard()->setMimeData(data);
}

std::optional<std::string> ClipboardBytes::raw(TextEncoding encoding) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QString type = mimeType(encoding);
    // An empty result differs from an empty string, which means the type is there with no bytes.
    if (!data || !data->hasFormat(type))
        return std::nullopt;
    return data->data(type).toStdString();
}

} // namespace tsk
