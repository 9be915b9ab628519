#include "display/labelglyphcache.h"

#include <system_error>

namespace tess {

LabelGlyphCache::LabelGlyphCache(const QFont &font) : m_state(std::make_shared<State>())
{
    m_state->font = font;
}

void LabelGlyphCache::renderOnce(State &state)
{
    std::call_once(state.rendered, [&state] {
        state.glyphs = LabelGlyphs::render(state.font);
        state.ready = true;
    });
}

const LabelGlyphs *LabelGlyphCache::get() const
{
    if (!m_state)
        return nullptr;
    renderOnce(*m_state);
    return m_state->glyphs.get();
}

void LabelGlyphCache::renderAside()
{
    if (!m_state || m_state->ready || m_state->aside.valid())
        return;
    State *state = m_state.get();
    try {
        state->aside = std::async(std::launch::async, [state] { renderOnce(*state); });
    } catch (const std::system_error &) {
        // No thread to be had: the first look renders them.
    }
}

} // namespace tess
