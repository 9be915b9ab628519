#pragma once

#include "display/labelglyphs.h"

#include <QFont>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>

namespace tess {

// The label glyphs of one font, rendered at the first look rather than when the style is
// made, so that a window that never draws a map never waits for them. Copies share one
// rendering. Empty (reset, or an anti-aliased face) reads as no glyphs.
class LabelGlyphCache {
public:
    LabelGlyphCache() = default;
    explicit LabelGlyphCache(const QFont &font);

    // The glyphs, rendered now if not yet; null when there are none.
    const LabelGlyphs *get() const;
    // Starts rendering them on a thread of their own, so that the first map drawn finds them
    // ready while its file was being read; a look before that waits for the rendering.
    void renderAside();
    const LabelGlyphs *operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { m_state.reset(); }

private:
    struct State {
        QFont font;
        std::once_flag rendered;
        std::shared_ptr<const LabelGlyphs> glyphs;
        std::atomic<bool> ready{false};
        std::future<void> aside; // last: the state waits for that rendering before it goes
    };
    static void renderOnce(State &state);
    std::shared_ptr<State> m_state;
};

} // namespace tess
