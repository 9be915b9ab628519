#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

class QTextDocument;

namespace tess {

// Readme.htm as the editor shows it itself, when no browser on the desktop opens it.
//
// The page is decoded here, not by the view: by the charset its head declares (UTF-8, or
// CP932 under one of its names), else as UTF-8 when the bytes are UTF-8 and as CP932 when they
// are not. Nothing when the bytes are neither.
std::optional<QString> decodeHelpPage(const QByteArray &bytes);
// The file at path decoded; nothing when it cannot be read or decoded.
std::optional<QString> readHelpPage(const QString &path);

// A heading of the page for its table of contents: its level (1 for h1), its text, and where
// its block starts in the document.
struct HelpHeading {
    int level = 0;
    QString text;
    int position = 0;

    bool operator==(const HelpHeading &) const = default;
};
QList<HelpHeading> helpHeadings(const QTextDocument &page);

// What a click on a link of the page does: a link within the page ("#name") moves to its
// anchor, an http or https link goes to the desktop's browser, any other (a file, a script, a
// relative page) does nothing.
enum class HelpLink { InPage, Browser, Ignored };
HelpLink helpLinkKind(const QUrl &url);

} // namespace tess
