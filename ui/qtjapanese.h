#pragma once

#include <QTranslator>

namespace tess {

// Qt's own Japanese texts, so that standard buttons read はい, いいえ and OK whatever the
// desktop's language. Nothing happens when the translation is not installed.
void installQtJapanese(QTranslator &translator);

} // namespace tess
