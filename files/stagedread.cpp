/*
 * Reads a map and its side files into one slot through nested callbacks: readWithSideFiles gets
 * the map read, which gives parseFileAt the parse, and the results gather in one StagedRead.
 */
#include "files/stagedread.h"

#include "core/readfrom.h"
#include "core/sidebyside.h"
#include "files/formatmark.h"
#include "files/mapfile.h"
#include "files/sidefiles.h"
#include "files/textfile.h"

namespace tess {

StagedRead readMapAndSides(const QString &path, MapSlot &slot, QByteArray spare)
{
    StagedRead read;
    read.fileBytes = std::move(spare);
    // The bytes' mark is taken beside their parse, which reads them too.
    const auto parse = [&](QByteArrayView bytes) {
        ReadError parsed = ReadError::None;
        // The tasks write to separate variables, and both must have ended before parsed, a local
        // they reach by reference, is returned.
        runSideBySide({[&] { parsed = readMapFile(bytes, slot); }, [&] { read.fileMark = bytesMark(bytes); }});
        return parsed;
    };
    const auto readMap = [&] {
        read.error = parseFileAt(path, parse, &read.refusedAs, &read.fileBytes);
        // Only success or failure goes back here; which error it was stays in read.error.
        return read.error == ReadError::None;
    };
    for (SideProblem &problem : readWithSideFiles(path, slot, readMap))
        read.sideProblems << std::move(problem.message);
    return read;
}

} // namespace tess
