/*
 * Serves one shared id mapping, constructed at the first call.
 */
#include "core/mapids.h"

namespace tess {

const MapIds &slotsAsIds()
{
    static const SlotsAsIds ids;
    return ids;
}

} // namespace tess
