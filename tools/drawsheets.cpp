// Draws the pictures that ship beside the editor: the floor and wall tile sheets and the
// mode indicator. Usage: tessarel_drawsheets OUTDIR. Writes OUTDIR/floor/*.bmp,
// OUTDIR/wall/*.bmp and OUTDIR/img/ModeButton.bmp; exits non-zero when anything fails, so
// the build stops instead of shipping a half-drawn set.
#include "tools/floorsheet.h"
#include "tools/modebuttonsheet.h"
#include "tools/wallsheet.h"

#include <QDir>
#include <QCoreApplication>
#include <QImage>
#include <QTextStream>
#include <optional>

namespace {

struct SheetFile {
    const char *name;
    tess::SheetStyle style;
};

constexpr SheetFile SheetFiles[] = {
    {"standard.bmp", tess::SheetStyle::Standard},
    {"stone.bmp", tess::SheetStyle::Stone},
};

bool save(const std::optional<QImage> &picture, const QDir &out, const QString &folder,
          const QString &name)
{
    QTextStream err(stderr);
    if (!picture) {
        err << "tessarel_drawsheets: cannot draw " << folder << '/' << name << '\n';
        return false;
    }
    if (!out.mkpath(folder)) {
        err << "tessarel_drawsheets: cannot create " << out.filePath(folder) << '\n';
        return false;
    }
    const QString path = out.filePath(folder + '/' + name);
    // RGB32 is written as a 24-bit bitmap, so white and black stay exact for OR and AND.
    if (!picture->convertToFormat(QImage::Format_RGB32).save(path, "BMP")) {
        err << "tessarel_drawsheets: cannot write " << path << '\n';
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: tessarel_drawsheets OUTDIR\n";
        return 2;
    }
    const QDir out(args.at(1));
    bool ok = true;
    for (const SheetFile &file : SheetFiles) {
        ok = save(tess::drawFloorSheet(file.style), out, "floor", file.name) && ok;
        ok = save(tess::drawWallSheet(file.style), out, "wall", file.name) && ok;
    }
    ok = save(tess::drawModeButtonSheet(), out, "img", "ModeButton.bmp") && ok;
    return ok ? 0 : 1;
}
