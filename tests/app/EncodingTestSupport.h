#pragma once

#include "document/Document.h"
#include "frame/MainFrame.h"
#include "text/TextEncoding.h"
#include "view/EditorView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QtTest>

// Helpers for app tests that run the same steps on a Shift_JIS and a UTF-8
// document.

Q_DECLARE_METATYPE(tsk::TextEncoding)

// The bytes of UTF-8 `text` in `encoding` (empty when it cannot hold them).
inline QByteArray inEncoding(tsk::TextEncoding encoding, const QString& text) {
    tsk::EncodedText encoded = encoding.fromUtf8(text.toStdString());
    return encoded.ok() ? QByteArray::fromStdString(encoded.bytes) : QByteArray();
}

// Makes the frame's document one of `encoding` holding `text`, as opening
// such a file leaves it.
inline void holdText(tsk::MainFrame& frame, tsk::TextEncoding encoding, const QString& text) {
    frame.document().SetTextEncoding(encoding);
    frame.view().control().SetWindowText(inEncoding(encoding, text).toStdString());
    frame.view().control().SetSel(0, 0);
}

// Types `text` into `widget` one character (code point) per key press, as a
// keyboard or an input method delivers it.
inline void typeText(QWidget* widget, const QString& text) {
    for (qsizetype at = 0; at < text.size();) {
        qsizetype units = text.at(at).isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        QString character = text.mid(at, units);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
        at += units;
    }
    QTest::qWait(10);
}

// "Shift_JIS" or "UTF-8" for data row names.
inline QByteArray rowName(tsk::TextEncoding encoding, const char* name) {
    return QByteArray(name) + " " + QByteArray::fromStdString(std::string(encoding.name()));
}
