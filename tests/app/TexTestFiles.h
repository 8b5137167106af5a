#pragma once

#include "sjis/Cp932Codec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <string>

// Documents as the editor keeps them, and the TeX Live programs the TeX tests need.

// Shift-JIS with CR LF line ends.
inline QByteArray shiftJis(const char* utf8) {
    std::string crlf;
    for (const char* c = utf8; *c; ++c) {
        if (*c == '\n')
            crlf += '\r';
        crlf += *c;
    }
    return QByteArray::fromStdString(tsk::Cp932Codec::instance().fromUtf8(crlf).bytes);
}

inline bool texLiveMissing() {
    for (const char* program : {"platex", "dvipdfmx", "pdftotext"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            return true;
    }
    return false;
}

// The desktop's opener replaced by a script that writes what it was asked to
// open into "opened.txt" of `folder`.
inline void useRecordingOpener(const QString& folder) {
    QString opener = QDir(folder).filePath(QStringLiteral("opener.sh"));
    QFile script(opener);
    script.open(QIODevice::WriteOnly | QIODevice::Truncate);
    script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened.txt\"\n");
    script.close();
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("TSUMIKAGE_OPEN", QFile::encodeName(opener));
}
