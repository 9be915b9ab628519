/*
 * Holds a font until the first get() renders its labels, once for all copies; a null result is
 * kept too.
 */
#include "display/labelglyphcache.h"

namespace tess {

LabelGlyphCache::LabelGlyphCache(const QFont &font) : m_state(std::make_shared<State>())
{
    m_state->font = font;
}

const LabelGlyphs *LabelGlyphCache::get() const
{
    if (!m_state)
        return nullptr;
    State &state = *m_state;
    std::call_once(state.rendered, [&state] { state.glyphs = LabelGlyphs::render(state.font); });
    return state.glyphs.get();
}

} // namespace tess
