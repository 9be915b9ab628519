#include "app/memobox.h"

namespace tess {

MemoBox::MemoBox(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("txtMemo"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

} // namespace tess
