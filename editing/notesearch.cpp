/*
 * Searches a map's notes and memos by comparing folded texts, while the results carry the original
 * wording. NoteFinder::find asks level() for each level's folded copy, which is rebuilt when the
 * notes or the memo no longer share data with the copy kept from the last search. memoLines serves
 * both the search and the captions, so line numbers and first lines follow the same splitting
 * rule.
 */
#include "editing/notesearch.h"

#include "core/texts.h"

#include <algorithm>

namespace tess {

QString foldedForSearch(const QString &text)
{
    // Folding can make a text that normalises differently again (a full-width capital with a
    // combining mark): normalising the folded text once more keeps equal texts equal.
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded().normalized(QString::NormalizationForm_KC);
}

std::vector<QString> memoLines(const QString &memo)
{
    std::vector<QString> lines;
    qsizetype start = 0;
    const qsizetype size = memo.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = memo.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        // "a", CR LF, CR LF, "b" gives "a", "" and "b": empty lines count, which keeps the later
        // line numbers right.
        lines.push_back(memo.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && memo.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A break at the very end adds no empty last line, and an empty memo gives no lines at all.
    if (start < size)
        lines.push_back(memo.mid(start));
    return lines;
}

QString foundCaption(const FoundItem &item)
{
    QString caption = texts::foundLevel(item.level + 1) + QLatin1Char(' ');
    if (item.kind == FoundItem::Kind::MemoLine)
        return caption + texts::foundMemoLine(item.line + 1) + QStringLiteral(": ") + item.text;
    caption += QStringLiteral("(%1,%2) ").arg(item.col).arg(item.row);
    if (!item.marker.isEmpty())
        caption += QLatin1Char('[') + item.marker + QStringLiteral("] ");
    // An empty note text yields no lines, so front() needs the check below; a text that starts
    // with a break adds an empty line.
    const std::vector<QString> lines = memoLines(item.text);
    if (!lines.empty())
        caption += lines.front();
    return caption;
}

namespace {

// The same text object: a copy kept since holds it, so an edit would have made a new one.
bool sameText(const QString &a, const QString &b) { return a.constData() == b.constData() && a.size() == b.size(); }

} // namespace

// Brings the cached entry for one level up to date and returns it. Notes and memo are checked
// apart, so typing in the memo does not fold the notes again. The reference points into m_levels
// and shows new content after the next call for the same level.
const NoteFinder::Level &NoteFinder::level(const MapSlot &map, int at, const QString &memo)
{
    Level &l = m_levels[size_t(at)];
    const LevelNotes &notes = map.levels[size_t(at)].notes;
    if (!l.notes.isSharedWith(notes)) {
        // Holding this copy is what makes the check work: the data stays shared, so an edit to the
        // map's notes has to detach from it.
        l.notes = notes;
        l.folded.clear();
        l.folded.reserve(size_t(notes.size()));
        for (auto it = notes.cbegin(); it != notes.cend(); ++it)
            l.folded.push_back({it.key(), foldedForSearch(it.value().marker), foldedForSearch(it.value().text)});
    }
    if (!sameText(l.memo, memo)) {
        l.memo = memo;
        l.foldedMemo = foldedForSearch(memo);
        l.memoLines = memoLines(memo);
        // foldedLines and memoLines stay index for index in step; find matches in one and reports
        // the text of the other.
        l.foldedLines.clear();
        for (const QString &line : l.memoLines)
            l.foldedLines.push_back(foldedForSearch(line));
    }
    return l;
}

std::vector<FoundItem> NoteFinder::find(const MapSlot &map, const QString &text, const QString *shownMemo)
{
    std::vector<FoundItem> found;
    const QString needle = foldedForSearch(text);
    if (needle.isEmpty())
        return found;
    // MaxFloor comes from the map's data, so it is capped before it indexes the level arrays.
    const int levels = std::min<int>(map.data.MaxFloor, MaxLevelIndex);
    for (int at = 0; at <= levels; ++at) {
        const bool shown = shownMemo && at == map.data.NowFloor;
        const Level &l = level(map, at, shown ? *shownMemo : map.levels[size_t(at)].memo);
        for (const FoldedNote &note : l.folded) {
            if (!note.marker.contains(needle) && !note.text.contains(needle))
                continue;
            // A map made smaller keeps the notes beyond its edge, unseen until it grows again.
            if (noteCol(note.key) >= map.data.Yoko || noteRow(note.key) >= map.data.Tate)
                continue;
            // The lookup cannot miss: folded was built from these same notes, and level() has just
            // refreshed both.
            const CellNote &original = *noteAt(l.notes, noteCol(note.key), noteRow(note.key));
            found.push_back({FoundItem::Kind::Note, at, noteCol(note.key), noteRow(note.key), -1, original.marker,
                             original.text});
        }
        if (!l.foldedMemo.contains(needle))
            continue; // most memos hold no match: one look at the whole
        for (size_t i = 0; i < l.foldedLines.size(); ++i)
            if (l.foldedLines[i].contains(needle))
                found.push_back({FoundItem::Kind::MemoLine, at, -1, -1, int(i), QString(), l.memoLines[i]});
    }
    return found;
}

} // namespace tess
