#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/common/Looks.h"
#include "game/common/TextField.h"
#include "game/match/BubbleDraws.h"
#include "game/match/BubbleSpecs.h"

namespace engine {
class Rigidbody2D;
class CircleCollider2D;
}  // namespace engine

namespace Halvo {

class GameplayManager;

/// One playing element: a coloured disc with a number that flies at the dock, sticks, links to
/// what it touches, may fall into danger and is removed by a match or a failure.
class bubble : public engine::Component {
public:
    static constexpr int kLayer = 10;
    static constexpr int kNoPath = 1000;

    engine::Handle<GameplayManager> gameplayManager;
    engine::Event<> updateDelegate;
    BubbleAttackingState attackingState = BubbleAttackingState::Attacking;
    int colorClass = 1;
    int innerValue = 5;
    int innerValueOriginal = 5;
    float timerDuration = 5;
    float timerEnd = 0;
    bool timerActive = false;
    bool matched = false;
    bool docked = false;
    int dockStepDistance = kNoPath;
    bool dockedToDock = false;
    bool isOutOfPlayZone = true;
    int id = 0;
    int groupId = 0;
    long long attackBubbleAtFrame = 0;
    long long lastAttackOccuredAtFrame = 0;
    long long checkStaticAtFrame = 0;
    std::vector<engine::Handle<bubble>> links;
    float initialSpeed = 50;
    float collapseSpeed = 150;
    engine::Vec2 initialDirection;
    float glueFactor = 0.95f;
    int maxColorClass = 5;
    std::vector<engine::Color> colorChoice;
    engine::Handle<engine::GameObject> mainSprite, matchRing, stickRing, dangerRing;
    engine::Handle<TextField> bubbleText;
    engine::Handle<engine::GameObject> beaconSignal;
    engine::Handle<engine::Rigidbody2D> rigidBody;
    engine::Handle<PulseLook> colorPulse;
    engine::Handle<engine::GameObject> particleTrail;
    BubbleRingState ringState = BubbleRingState::None;
    std::map<BubbleRingState, engine::Handle<engine::GameObject>> ringStateToObject;

    // Class-wide values of the match.
    static inline std::map<int, bubble*> livingBubbles;  // by id
    static inline std::vector<bubble*> attackingBubbles;
    static inline BubbleDrawState draws;
    static inline int bubbleIdAutoIncrement = 1;
    static inline long long attackGlobalFrame = 0;
    static inline engine::Handle<engine::GameObject> dock;

    engine::Color Color() const;
    int DockStepDistance() const { return dockStepDistance; }
    /// Stores the distance and docks every linked element that is farther out.
    void DockStepDistance(int value);

    /// Colour, value and size from the next specs.
    void Randommize();
    /// Launch or push towards `target` with `speed` (0: initialSpeed); once per frame, and only
    /// on a dynamic body.
    void Attack(engine::GameObject* target, float speed = 0);
    void dockBubble(int distance);
    void undock();
    /// Without `withNoDelay`: checks the body type two frames from now. With it: static when
    /// touching the dock, dynamic otherwise.
    void CheckAndSetRigidBodyType(bool withNoDelay = false);
    void RingChange(BubbleRingState newRing);
    void setTimer(float duration);
    void stopTimer();
    /// Takes the element out of its group and shrinks it away over 1 second.
    void safeRemove();
    /// The danger countdown ran out: a life goes.
    void failRemove();
    /// Out of the list of flying elements, state Removal (a removal that destroys at once).
    void markRemoved();

    // Links (one per contact) and their joints.
    void linkTo(bubble& other);
    void addJoint2D(bubble& other, bool reduced = false);
    void unlinkFrom(bubble& other);
    void unlinkAllFromThis();
    void removeJointOnStaticsLinked();

    static void ResetStatics();
    /// Asks every loose in-play element to push itself towards the dock once.
    static void AttackGlobal();
    BubbleSpecs pullNextBubbleSpecs();
    int getRandom(int min, int max) const;
    float getRandom(float min, float max) const;

    /// True while the element exists and is not being destroyed.
    bool alive() const;

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onTriggerEnter(const engine::Collision& c) override;
    void onTriggerStay(const engine::Collision& c) override;

private:
    void findParts();
    void countdownStep();
    void enterPlayZone();
    void touchElement(bubble& other);
    void leaveAttackingList();
    BubbleRingState restingRing() const;
    void showObject(const engine::Handle<engine::GameObject>& o, bool on);

    engine::SubscriptionId countdownSubscription_ = 0;
    bool attackedOnce_ = false;
    bool beaconShown_ = false;
};

}  // namespace Halvo
