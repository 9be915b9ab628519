#pragma once

#include "files/fileerror.h"
#include "files/formatmark.h"

#include <QString>

namespace tess {

// "保存に失敗しました", with a second line naming the character CP932 cannot hold and its
// place when the fault knows them.
QString saveFailedMessage(const TextFault &fault);

// "読み込みに失敗しました", with a second line when the file's first line marks (found) the
// other format than the reader expects: the editor expects Current, the converter Version1.
QString readFailedMessage(FormatMark found, FormatMark expected);

} // namespace tess
