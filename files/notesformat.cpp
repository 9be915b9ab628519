/*
 * Fits the notes file to the side-file interface in two steps: parseAt() parses without a map,
 * then takeInto() fits the result to a slot, whose map size and level count must be known by then.
 */
#include "files/notesformat.h"

#include "core/texts.h"
#include "files/notesfile.h"

namespace tess {

namespace {

class NotesParse final : public SideParse {
public:
    explicit NotesParse(NotesFileParse parsed) : m_parsed(std::move(parsed)) {}

    // A refused file leaves the map without notes; notes outside it are left out one by one.
    QString takeInto(MapSlot &slot) override
    {
        // Moves the parse out, so takeInto() is good for one call.
        NotesFileRead fitted = fitNotesToMap(std::move(m_parsed), slot.data);
        if (!fitted.refused)
            for (size_t level = 0; level < slot.levels.size(); ++level)
                slot.levels[level].notes = std::move(fitted.notes[level]);
        // Dropped notes give a message too, though the rest were taken.
        return fitted.problem.isEmpty() ? QString() : texts::notesReadFailed(fitted.problem);
    }

private:
    NotesFileParse m_parsed;
};

} // namespace

QString NotesFormat::suffix() const { return notesSuffix(); }

std::optional<QByteArray> NotesFormat::bytesOf(const MapSlot &slot) const
{
    if (!hasNotesToWrite(slot))
        return std::nullopt;
    return notesFileBytes(slot);
}

void NotesFormat::clear(MapSlot &slot) const
{
    for (Level &level : slot.levels)
        level.notes.clear();
}

std::unique_ptr<SideParse> NotesFormat::parseAt(const QString &path) const
{
    std::optional<NotesFileParse> parsed = parseNotesFileAt(path);
    // Null only when nothing lies at path; a refused file still yields a parse, which carries its
    // message to takeInto().
    if (!parsed)
        return nullptr;
    return std::make_unique<NotesParse>(std::move(*parsed));
}

} // namespace tess
