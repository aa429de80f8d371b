#pragma once

// The last step of building the rainbow or the butterfly workshop, once the controller's fields are
// filled and the tools and the knife are on their objects: the layouts stand on the unicorn workshop's,
// whose items are placed for the unicorn's selection numbers, so each item is refitted to the
// workshop's own. At its own selection's end an item's model looks as the unicorn's numbers left it; at
// rest it stands where it stood (a collider on the item itself follows its model). The knife waits over
// each lipstick at the workshop's own places (an animator state for each lipstick's knife state, a
// constraint over both places), each lipstick's slices are spaced by the workshop's own cuts, and each
// tool held in a bottle comes back to its own class's rest there.

namespace slime {

class WorkshopController;
struct WorkshopVariant;
class cutter;

/// Refits the items of `controller` from the `unicorn`'s selection numbers to its own, and the knife
/// and the tools to `knife`'s and their classes' values.
void fitVariantItems(WorkshopController& controller, const WorkshopVariant& unicorn, const cutter& knife);

} // namespace slime
