#include "app/runner/LandingValue.h"

#include <algorithm>
#include <set>

namespace halvo::app {
namespace {

// The flying element's edge must end this far inside the zone's rim to be sure it counts as inside.
constexpr float kZoneMargin = 0.1f;
// Growing a group of the flying element's colour, per match value's worth of the grown group.
constexpr float kGrowWeight = 400;
// Touching an element of another colour, and covering a group that had come far.
constexpr float kMixWeight = 40;
constexpr float kBuryWeight = 80;
// Resting on the dock with no neighbour of another colour.
constexpr float kFreshStart = 60;

struct Contacts {
    int sum = 0;  // the flying element's value plus the sums of the same-colour groups touched
    int sameGroups = 0;   // distinct same-colour groups touched
    int dangerSaved = 0;  // elements in danger among them
    int others = 0;       // touched elements of other colours
    float buried = 0;     // how far along the other-colour groups it covers were
};

Contacts contactsOf(const BoardSnapshot& board, const Flyer& flyer, const Landing& landing) {
    Contacts c;
    c.sum = flyer.value;
    std::set<int> groups;
    for (int i : landing.touched) {
        const BoardElement& e = board.elements[static_cast<std::size_t>(i)];
        if (e.colour != flyer.colour) {
            ++c.others;
            c.buried += static_cast<float>(e.groupSum) / static_cast<float>(board.matchValue);
        } else if (groups.insert(e.groupId).second) {
            c.sum += e.groupSum;
        }
    }
    c.sameGroups = static_cast<int>(groups.size());
    for (const BoardElement& e : board.elements)
        if (e.inDanger && groups.count(e.groupId) && e.colour == flyer.colour)
            ++c.dangerSaved;
    return c;
}

// How much of the room between the dock and the zone's rim a landing uses up: mildly at first,
// steeply near the rim, where the next element on top would be in danger.
float heightCost(const BoardSnapshot& board, float height) {
    const float room = std::max(board.zoneRadius - board.dockRadius, 0.1f);
    const float used = std::max(height - board.dockRadius, 0.0f) / room;
    return 150 * used + 600 * used * used * used * used;
}

}  // namespace

float landingValue(const BoardSnapshot& board, const Flyer& flyer, const Landing& landing) {
    const Contacts c = contactsOf(board, flyer, landing);
    if (c.sameGroups > 0 && c.sum >= board.matchValue)
        return kCompletingLanding + 100.0f * static_cast<float>(c.dangerSaved) +
               10.0f * static_cast<float>(c.sum);
    const float height = (landing.point - board.centre).length();
    float value = -heightCost(board, height);
    if (c.sameGroups > 0)
        value += kGrowWeight * static_cast<float>(c.sum) / static_cast<float>(board.matchValue);
    value -= kMixWeight * static_cast<float>(c.others) + kBuryWeight * c.buried;
    if (landing.onDock && c.others == 0)
        value += kFreshStart;
    if (height - flyer.radius > board.zoneRadius - kZoneMargin)
        value += kDangerousLanding;
    return value;
}

}  // namespace halvo::app
