#pragma once

#include "core/memopane.h"

#include <QString>
#include <optional>

namespace tess {

// The memo pane as the store, the commands and the safety layer see it. While several maps
// open at once (`holding` is true), each map that opens shows its memo and the next one reads
// it back into the map before; only the last text would stay in the box. So the text shown is
// held here, read back from here where the box would give it back unchanged, and goes into
// the box once, when the hold is released. Otherwise it is the box itself.
class HeldMemo : public MemoText {
public:
    HeldMemo(MemoText &box, const bool &holding) : m_box(box), m_holding(holding) {}

    QString memoText() const override;
    void setMemoText(const QString &text) override;
    // The box shows the text held, if any.
    void release() const;

private:
    MemoText &m_box;
    const bool &m_holding;
    // Reading back text that only the box can answer for shows it there first.
    mutable std::optional<QString> m_held;
};

} // namespace tess
