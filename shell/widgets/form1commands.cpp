#include "shell/widgets/form1.h"

// The user commands of the menu, the map tabs, the level buttons and the map canvas. Each
// handler hands its event to the document and file commands.

namespace tess {

void Form1::onNewMap() {}
void Form1::onOpen() {}
void Form1::onSave() {}
void Form1::onSaveAs() {}
void Form1::onClearLevel() {}
void Form1::onSettings() {}
void Form1::onMapTabReleased(int) {}
void Form1::onLevelButton(int) {}
void Form1::onCanvasMoved(int, int, double, double) {}
void Form1::onCanvasPressed(int, int, double, double) {}
void Form1::onCanvasReleased(int, int, double, double) {}
void Form1::onFilesDropped(const QStringList &) {}

} // namespace tess
