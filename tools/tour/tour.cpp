/*
 * Leads one tourist through every leg, the first run first because it needs the empty folder.
 */
#include "tour/tour.h"

#include "tour/legs.h"
#include "tour/tourist.h"

namespace tessaloom::tour {

void takeTour(const Plan& plan)
{
    Tourist tourist(plan);
    for (const auto leg : {tourFirstRun, tourGreetings, tourMenu, tourShortages, tourBattles}) leg(tourist);
}

} // namespace tessaloom::tour
