/*
 * Converts between a cell's stored note and what the user types or sees. noteTipAt maps the
 * pointer to a cell, looks up its note and passes the text to cutTip, which limits its length
 * first and its lines second.
 */
#include "editing/noteinput.h"

#include "display/notemarks.h"
#include "editing/pointer.h"

#include <QStringList>

namespace tess {

std::optional<CellNote> noteFromInput(const QString &marker, const QString &text)
{
    const QString shown = fittedMarker(marker);
    // The marker is tested after fitting, the text without its blanks, though a kept note stores
    // the text untrimmed.
    if (shown.isEmpty() && text.trimmed().isEmpty())
        return std::nullopt;
    return CellNote{shown, text};
}

QString fittedMarker(const QString &marker) { return shownMarker(marker); }

namespace {

QString cutTip(const QString &text)
{
    const QChar ellipsis(0x2026);
    QString tip = text;
    bool cut = false;
    if (tip.size() > NoteTipCharacters) {
        qsizetype end = NoteTipCharacters;
        // With a high surrogate as the last of 2000 units, the cut falls at 1999.
        if (tip.at(end - 1).isHighSurrogate())
            --end; // never half a character
        tip.truncate(end);
        cut = true;
    }
    QStringList lines = tip.split(QLatin1Char('\n'));
    if (lines.size() > NoteTipLines) {
        lines = lines.mid(0, NoteTipLines);
        cut = true;
    }
    tip = lines.join(QLatin1Char('\n'));
    return cut ? tip + ellipsis : tip;
}

} // namespace

QString noteTipAt(const MapTable &table, const AppState &app, double xTw, double yTw)
{
    if (!table.hasCurrent() || app.mode == ModeNoMap)
        return {};
    // Halving the position undoes the doubled picture, so hitTest works in normal cell sizes.
    const double scale = app.mode == ModeDoubleView ? 0.5 : 1.0;
    const HoverCell cell = hitTest(xTw * scale, yTw * scale);
    const MapSlot &slot = table.current();
    if (cell.col < 0 || cell.row < 0 || cell.col >= slot.data.Yoko || cell.row >= slot.data.Tate
        || slot.data.NowFloor > MaxLevelIndex)
        return {};
    const CellNote *note = noteAt(slot.levels[slot.data.NowFloor].notes, cell.col, cell.row);
    if (!note)
        return {};
    QString text = note->text;
    // CR LF goes first, or each pair would become two line breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return cutTip(text);
}

} // namespace tess
