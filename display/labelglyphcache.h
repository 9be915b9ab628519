#pragma once

#include "display/labelglyphs.h"

#include <QFont>
#include <memory>
#include <mutex>

namespace tess {

// The label glyphs of one font, rendered at the first look rather than when the style is
// made, so that a window that never draws a map never pays for them. Copies share one
// rendering, and any thread may look: a look while another thread renders waits for it.
// Empty (reset, or an anti-aliased face) reads as no glyphs.
class LabelGlyphCache {
public:
    LabelGlyphCache() = default;
    explicit LabelGlyphCache(const QFont &font);

    // The glyphs, rendered now if not yet; null when there are none.
    const LabelGlyphs *get() const;
    const LabelGlyphs *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { m_state.reset(); }

private:
    struct State {
        QFont font;
        std::once_flag rendered;
        std::shared_ptr<const LabelGlyphs> glyphs;
    };
    std::shared_ptr<State> m_state;
};

} // namespace tess
