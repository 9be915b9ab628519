/*
 * Passes memo texts straight to the box, or keeps just the newest while holding; a read answers
 * from the kept text or first pushes it into the box.
 */
#include "workspace/heldmemo.h"

#include <utility>

namespace tess {

QString HeldMemo::memoText() const
{
    if (m_held) {
        if (const std::optional<QString> back = m_box.givenBackOnceShown(*m_held))
            return *back;
        release();
    }
    return m_box.memoText();
}

void HeldMemo::setMemoText(const QString &text)
{
    if (m_holding) {
        m_held = text;
        return;
    }
    m_held.reset();
    m_box.setMemoText(text);
}

void HeldMemo::release() const
{
    if (m_held)
        m_box.setMemoText(*std::exchange(m_held, std::nullopt));
}

} // namespace tess
