// AIController: the behaviour routines of the soldier types. At most one runs per soldier: the
// alert stops every routine before it starts the type's one, and a hand-over stops or ends
// the routine that makes it. Each routine's "loop" is its `for (;;)`: the next pass starts
// from the first step with fresh locals, as a fresh copy would.
//
// The waits are scaled game time (a pause freezes them). The routines set the movement state
// and the animator's parameters; firing and the arrival tests are the physics step's
// (AIController.cpp), which clears the wait flags the routines poll.
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/ai/AIController.h"
#include "game/core/RandomPick.h"

namespace game {

namespace {

// Wait flags are only checked this often, so a routine can notice a cleared flag up to 0.2 s of
// game time after the physics step clears it.
constexpr float kPollSeconds = 0.2f;
constexpr float kReloadSeconds = 2;

/// The pattern's entry for `index`; an empty pattern or an index past it reads 0.
int PatternAt(const std::vector<int>& pattern, int index) {
    // With {1, 0, 1}, index 2 reads 1 and index 3 reads 0. Callers rely on this: a list left empty
    // selects the branch for 0 on each pass.
    return index >= 0 && index < static_cast<int>(pattern.size()) ? pattern[index] : 0;
}

/// Adds 1, back to 0 at the end of a list of `length`.
void AdvanceCyclically(int& counter, std::size_t length) {
    // With length 3 the counter runs 0, 1, 2, 0. Lengths 0 and 1 both hold it at 0, so an empty
    // pattern needs no check at the call.
    counter = counter + 1 >= static_cast<int>(length) ? 0 : counter + 1;
}

/// The next index after `current` in a list of `count`: one on, at the end back to 0 with
/// `wrap`, or else `current` kept (reporting the end in `atEnd`). `endAt` is the index that
/// counts as the end.
int NextIndex(int current, int endAt, bool wrap, bool& atEnd) {
    // With endAt 3, 0 goes to 1 and 1 to 2. From 2 the result is 0 with `wrap`, or 2 again with
    // `atEnd` set. Index 3 itself is never returned, which lets a caller reserve the last entry by
    // passing count - 1.
    atEnd = false;
    if (current + 1 < endAt) return current + 1;
    if (wrap) return 0;
    atEnd = true;
    return current;
}

}  // namespace

// ---- steps -----------------------------------------------------------------------------

engine::WaitAwaiter AIController::WaitWhole(int from, int to) {
    // The integer range leaves out its upper bound, so the + 1 makes `to` a possible result:
    // WaitWhole(3, 4) waits 3 or 4 whole seconds.
    return engine::Wait::Seconds(static_cast<float>(random().range(from, to + 1)));
}

// Waits a whole number of seconds from a {min, max} list, with max left out, unlike WaitWhole: {2,
// 5} gives 2, 3 or 4. An empty list waits 0 seconds. A single entry, or a max not above min, waits
// exactly the first entry, so {5, 2} waits 5.
engine::WaitAwaiter AIController::DrawFrom(const std::vector<int>& range) {
    if (range.empty()) return engine::Wait::Seconds(0);
    if (range.size() < 2 || range[1] <= range[0]) return engine::Wait::Seconds(static_cast<float>(range[0]));
    return engine::Wait::Seconds(static_cast<float>(random().range(range[0], range[1])));
}

// Takes the flag by reference because the physics step clears it while this routine sleeps; a copy
// would never change. Pass only members that outlive the routine. A flag that is already false
// ends the poll without a wait, so callers must raise it first.
engine::Routine AIController::Poll(bool& flag) {
    while (flag) co_await engine::Wait::Seconds(kPollSeconds);
}

// The burst is refilled only after the wait, so stopping the routine during the animation leaves
// FireBurst without its refill.
engine::Routine AIController::Reload() {
    AnimTrigger("ReloadTrg");
    co_await engine::Wait::Seconds(kReloadSeconds);
    FireBurst = FireClipSize;
}

// Moves by 10 units per second of scaled time, so 0.3 to 0.4 takes about 0.01 s, often a single
// frame. The exact float comparison ends the loop because MoveTowards does not overshoot and lands
// on `value`. If smoothDelta is already there, the animator parameter is not written.
engine::Routine AIController::MoveSmoothDeltaTo(float value) {
    while (smoothDelta != value) {
        smoothDelta = engine::Mathf::MoveTowards(smoothDelta, value, 10 * time().deltaTime);
        AnimFloat("StandingPose", smoothDelta);
        if (smoothDelta != value) co_await engine::Wait::NextFrame();
    }
}

// Speaks about one time in three, and not while the voice source is still playing, so frequent
// reloads do not stack clips.
void AIController::ReloadChatter() {
    engine::AudioSource* voice = audioSouce.get();
    if (!voice || voice->isPlaying() || ReloadSound.empty()) return;
    if (random().value() < 1.0f / 3)
        voice->PlayOneShot(ReloadSound[random().range(0, static_cast<int>(ReloadSound.size()))]);
}

// Writes the pose once per call rather than animating it over frames. The blend factor is the
// world's time clamped to 1: at 0.5 s, 0.1 to 0.8 gives 0.45, or 0.275 with `halfTime`. From 1 s
// on (2 s with `halfTime`) the call sets `to` directly.
void AIController::PoseBlend(float from, float to, bool halfTime) {
    const float t = engine::Mathf::Clamp01(halfTime ? time().time / 2 : time().time);
    AnimFloat("StandingPose", engine::Mathf::Lerp(from, to, t));
}

// Starts only the reload animation and leaves FireBurst alone. It does not wait, so the caller has
// to leave time for the animation.
void AIController::Break() {
    AnimBool("IsShoot", false);
    CurrentBehave = Behave::Select;
    ReloadChatter();
    AnimTrigger("ReloadTrg");
}

// Starts a routine without stopping any, so callers must stop the running ones first or two would
// drive the same state. Select and CustomCover start nothing.
void AIController::StartTypeRoutine() {
    switch (TypeOfEnemies) {
        case Enemies::Chief: StartCoroutine(_reload_and_shoot()); break;
        case Enemies::Commandor: StartCoroutine(AggressiveBehaviour()); break;
        case Enemies::Soldier: StartCoroutine(_roaming_standing_shooting()); break;
        case Enemies::Ranger:
        case Enemies::Roof: StartCoroutine(_standing_shooting()); break;
        case Enemies::rocketLauncher: StartCoroutine(RocketLauncherBehaviour()); break;
        case Enemies::Tactical: StartCoroutine(TacticalEnemyBehaviour()); break;
        case Enemies::TacticalExpert: StartCoroutine(TacticalExpertStatic()); break;
        case Enemies::Select:
        case Enemies::CustomCover: break;
    }
}

// ---- routines --------------------------------------------------------------------------

engine::Routine AIController::_roaming() {
    for (;;) {
        // The flag must be up before the poll, which would otherwise return at once and skip the
        // walk.
        IsPlayerWalking = true;
        walking();
        co_await Poll(IsPlayerWalking);
        co_await WaitWhole(3, 4);
    }
}

// One pass lasts 5 to 10 s: 4 or 5 shooting, 1 reloading, then 0 to 4 idle. CurrentBehave keeps
// StandingRoof through the reload and the pause; only IsShoot changes.
engine::Routine AIController::_standing_shooting() {
    for (;;) {
        AnimBool("IsShoot", false);
        stoped();
        AnimFloat("StandingPose", 0.1f);
        AnimBool("IsShoot", true);
        CurrentBehave = Behave::StandingRoof;
        co_await WaitWhole(4, 5);

        ReloadChatter();
        AnimBool("IsShoot", false);
        AnimTrigger("ReloadTrg");
        co_await engine::Wait::Seconds(1);

        PoseBlend(0.1f, 0.8f);
        co_await WaitWhole(0, 4);
    }
}

// One pass lasts 7 to 10 s: 5 to 8 of attack, then two fixed waits of 1 s around the pose change.
engine::Routine AIController::AggressiveBehaviour() {
    for (;;) {
        stoped();
        AnimFloat("StandingPose", 0.1f);
        Running("Alert");
        CurrentBehave = Behave::AggressiveBeh;
        AnimBool("IsShoot", true);
        co_await WaitWhole(5, 8);

        ReloadChatter();
        AnimTrigger("ReloadTrg");
        co_await engine::Wait::Seconds(1);

        PoseBlend(0.1f, 0.8f);
        co_await engine::Wait::Seconds(1);
    }
}

// One rocket per pass, with fixed and random waits adding up to about 14.7 to 21.2 s plus the two
// short pose moves.
engine::Routine AIController::RocketLauncherBehaviour() {
    for (;;) {
        CurrentBehave = Behave::STANDING;
        co_await engine::Wait::Seconds(1);
        stoped();
        AnimTrigger("ReloadTrg");
        co_await engine::Wait::Seconds(3);
        AnimFloat("StandingPose", 0.5f);
        co_await engine::Wait::Seconds(0.2f);
        co_await WaitWhole(3, 4);
        // This starts from smoothDelta, not from the 0.5 written above, because AnimFloat does not
        // update that member.
        co_await MoveSmoothDeltaTo(0.3f);
        co_await WaitWhole(7, 11);
        co_await MoveSmoothDeltaTo(0.4f);
        LaunchRocket();
        co_await engine::Wait::Seconds(random().range(0.5f, 2.0f));
    }
}

// Two attack and reload rounds with different timings make up a pass of 13 to 20 s. CurrentBehave
// goes back to Select before each reload and to AIMING_PLAYER for each attack.
engine::Routine AIController::_reload_and_shoot() {
    for (;;) {
        CurrentBehave = Behave::Select;
        stoped();
        AnimFloat("StandingPose", 0.1f);
        CurrentBehave = Behave::AIMING_PLAYER;
        Running("Alert");
        co_await WaitWhole(4, 6);

        defaultAnim();
        AnimBool("IsShoot", false);
        CurrentBehave = Behave::Select;
        // Unlike ReloadChatter, this plays a clip on each pass, without the one-in-three draw or
        // the check for a clip already playing.
        if (audioSouce && !ReloadSound.empty())
            audioSouce->PlayOneShot(ReloadSound[random().range(0, static_cast<int>(ReloadSound.size()))]);
        AnimTrigger("ReloadTrg");
        co_await engine::Wait::Seconds(1);

        PoseBlend(0.1f, 0.8f);
        co_await WaitWhole(2, 4);

        stoped();
        AnimFloat("StandingPose", 0.1f);
        Running("Alert");
        CurrentBehave = Behave::AIMING_PLAYER;
        co_await WaitWhole(3, 5);

        AnimBool("IsShoot", false);
        CurrentBehave = Behave::Select;
        ReloadChatter();
        AnimTrigger("ReloadTrg");
        co_await engine::Wait::Seconds(1);

        PoseBlend(0.1f, 0.8f);
        co_await WaitWhole(2, 3);
    }
}

// `canCrouch` is read only at the start of a pass, so a change takes effect after the current pass
// ends. A crouching pass lasts 8 to 11 s, a standing one 19 to 27 s.
engine::Routine AIController::_roaming_standing_shooting() {
    for (;;) {
        if (canCrouch) {
            AnimBool("IsShoot", false);
            CurrentBehave = Behave::Select;
            PoseBlend(0.1f, 0.8f, true);
            co_await WaitWhole(4, 6);

            stoped();
            PoseBlend(0.8f, 0.1f, true);
            CurrentBehave = Behave::Crouching;
            AnimBool("IsShoot", true);
            co_await WaitWhole(4, 5);

            Break();
            // No wait is needed after Break here: if `canCrouch` still holds, the next pass opens
            // with 4 to 6 s without shooting, which covers the reload animation.
            continue;
        }
        stoped();
        AnimFloat("StandingPose", 0.1f);
        Running("Alert");
        CurrentBehave = Behave::AIMING_PLAYER;
        co_await WaitWhole(5, 8);

        Break();
        co_await engine::Wait::Seconds(1);

        PoseBlend(0.1f, 0.8f);
        co_await engine::Wait::Seconds(1);

        AnimFloat("StandingPose", 0.1f);
        Running("Alert");
        CurrentBehave = Behave::AIMING_PLAYER;
        co_await WaitWhole(6, 10);

        Break();
        co_await engine::Wait::Seconds(1);

        PoseBlend(0.1f, 0.8f);
        co_await WaitWhole(5, 6);
    }
}

// Runs the opening attack once, then hands over to MoveStaticAndFire for good. It ends right after
// starting it, so nothing has to be stopped.
engine::Routine AIController::TacticalExpertStatic() {
    ReloadChatter();
    if (AlertDelayTime) {
        // Cleared before the wait so the alert delay is spent once, even if the routine is stopped
        // during it.
        AlertDelayTime = false;
        CurrentBehave = Behave::AIMING_RANDOM;
        co_await engine::Wait::Seconds(AlertTime);
    }
    stoped();
    AnimFloat("StandingPose", 0.1f);
    Running("Alert");
    if (isFireWhileRunning) {
        WaitForAttackDelay = false;
        CurrentBehave = Behave::TacticalShoot;
    } else {
        CurrentBehave = Behave::TacticalShoot;
        // Raised before polling; the physics step lowers it, and only then does the FireTime wait
        // begin. With `isFireWhileRunning` that wait starts at once.
        WaitForAttackDelay = true;
        co_await Poll(WaitForAttackDelay);
    }
    co_await DrawFrom(FireTime);
    AnimBool("IsShoot", false);
    StartCoroutine(MoveStaticAndFire());
}

// Each pass sets off on a new move, waits for the attack flag to clear, fires for FireTime and
// reloads if the burst is used up.
engine::Routine AIController::MoveStaticAndFire() {
    for (;;) {
        stoped();
        AnimFloat("Vertical", _walkSpeedAnim);
        AnimFloat("Horizontal", 0);
        AnimFloat("InputMagnitude", 1);
        AnimFloat("StandingPose", 0);
        AnimBool("IsStopRU", false);
        AnimBool("IsStopLU", false);
        // Without an agent only these two settings are skipped; the pass still goes on to the
        // poll.
        if (engine::NavMeshAgent* agent = navAgent.get()) {
            agent->speed = 2;
            agent->isStopped = false;
        }
        SetNavMoveWhileFire();
        MoveAndFireWaitNext = false;
        WaitForAttackDelay = true;
        CurrentBehave = Behave::TacticalMoveAndFire;
        co_await Poll(WaitForAttackDelay);

        co_await DrawFrom(FireTime);
        AnimBool("IsShoot", false);
        if (FireBurst <= 0) co_await Reload();
    }
}

// Each pass attacks, then either hides and fires again or goes for cover, as the Hide_And_Fire
// pattern says. Three exits hand over to another routine. Locals start fresh on each pass, while
// counters such as AttackingCount are members and survive both passes and hand-overs.
engine::Routine AIController::TacticalEnemyBehaviour() {
    for (;;) {
        bool isAttackDelay = false;
        if (AlertDelayTime) {
            AlertDelayTime = false;
            CurrentBehave = Behave::AIMING_RANDOM;
            co_await engine::Wait::Seconds(AlertTime);
        }
        stoped();
        if (!DontGoToAtack) Running("Alert");
        // With 3 alert points and a count starting at 0, the first three passes attack directly;
        // from the fourth on, each first holds fire for AttackDelay. PingPong turns this pause
        // off.
        if (AttackingCount >= static_cast<int>(AlertPoints.size()) && !PingPong) {
            CurrentBehave = Behave::Select;
            AnimBool("IsShoot", false);
            co_await DrawFrom(AttackDelay);
        }

        ++AttackingCount;
        if (isFireWhileRunning) {
            CurrentBehave = Behave::TacticalShoot;
            WaitForAttackDelay = false;
        } else {
            WaitForAttackDelay = true;
            CurrentBehave = Behave::TacticalShoot;
            co_await Poll(WaitForAttackDelay);
        }
        PoseBlend(0.8f, 0.1f);
        co_await DrawFrom(FireTime);

        AnimBool("IsShoot", false);
        CurrentBehave = Behave::Select;
        isAttackDelay = false;
        if (isCoverInOut && !AttackToCover_Hide) {
            // Stop before start: the other order would stop the new routine too. Stopping does not
            // leave this function, so the co_return is needed to keep the rest of the pass from
            // running beside the cover routine.
            StopAllCoroutines();
            StartCoroutine(TacticalCoverInOut());
            co_return;
        }

        ReloadChatter();
        if (FireBurst <= 0) co_await Reload();

        bool handedOver = false;
        // A 1 means fire a second burst from the same place, anything else means go for cover. {1,
        // 0} alternates the two, and an empty list chooses cover each time.
        if (PatternAt(Hide_And_Fire, Hide_FireCount) == 1) {
            CurrentBehave = Behave::Select;
            PoseBlend(0.1f, 0.8f);
            co_await DrawFrom(AttackDelay);
            CurrentBehave = Behave::TacticalShoot;
            PoseBlend(0.8f, 0.1f);
            WaitForAttackDelay = false;
            co_await DrawFrom(FireTime);
            AnimBool("IsShoot", false);
            isAttackDelay = true;
            CurrentBehave = Behave::Select;
        } else {
            // Makes later passes skip Running("Alert"); none of the routines here clears it again.
            if (HideFireAfterCover) DontGoToAtack = true;
            if (!facingPlayer && followingTarget) {
                Running("FollowPlayer");
                CurrentBehave = Behave::TacticalMove;
                AnimBool("IsShoot", false);
                WaitForCoverDelay = true;
                co_await Poll(WaitForCoverDelay);
                if (PatternAt(Up_Down, up_down_index) == 1) PoseBlend(0.1f, 0.8f);
                AdvanceCyclically(up_down_index, Up_Down.size());
                if (AttackToCover_Hide) {
                    // The cover routine takes over; this one would end at its next wait.
                    StopAllCoroutines();
                    StartCoroutine(TacticalCoverInOut());
                    co_return;
                }
                co_await DrawFrom(CoverDelay);
                isAttackDelay = false;
            } else {
                // Without a move to cover the soldier goes on shooting for AttackDelay instead.
                CurrentBehave = Behave::TacticalMoveAndFire;
                AnimBool("IsShoot", true);
                co_await DrawFrom(AttackDelay);
            }
            if (AttackCoverThenAttack) {
                StopAllCoroutines();
                StartCoroutine(CoverThenAlertAndAttack());
                // Unlike the other hand-overs, this one does not return yet, because the pattern
                // counter and pose below still have to be updated. No wait may be added on that
                // path.
                handedOver = true;
            }
        }

        // After a hand-over this pass still runs up to its next wait, and ends there.
        AdvanceCyclically(Hide_FireCount, Hide_And_Fire.size());
        if (FireBurst <= 0) {
            if (handedOver) {
                // Reload() would wait, and this stopped routine would end there, so only the
                // animation is triggered. FireBurst stays unfilled for the new routine, which
                // checks it after its own burst.
                AnimTrigger("ReloadTrg");
                co_return;
            }
            co_await Reload();
        }
        PoseBlend(0.1f, 0.8f);
        if (handedOver) co_return;
        // A pass that fired its second burst rests for AttackDelay; the others rest 1 s.
        if (isAttackDelay) co_await DrawFrom(AttackDelay);
        else co_await engine::Wait::Seconds(1);
    }
}

// Each pass leans out to one side, comes back, fires and reloads if needed. The bomb alert is
// tested only at the start of a pass, so it takes effect once the current pass is done.
engine::Routine AIController::TacticalCoverInOut() {
    for (;;) {
        if (AlertForBomb) {
            // Cleared first, or TacticalEnemyBehaviour could hand straight back here after its
            // first burst.
            isCoverInOut = false;
            StartCoroutine(TacticalEnemyBehaviour());
            co_return;
        }
        CurrentBehave = Behave::TacticalCover;
        // Kept in a local so that the parameter set before the wait is the one cleared after it.
        // {1, 0} leans right, then left; an empty pattern picks left each time.
        const std::string_view side = PatternAt(CoverInOut, coverCount) != 0 ? "isCoverRight" : "isCoverLeft";
        AnimBool(side, true);
        co_await DrawFrom(CoverDelay);

        AnimBool(side, false);
        AdvanceCyclically(coverCount, CoverInOut.size());
        co_await engine::Wait::Seconds(1);

        CurrentBehave = Behave::TacticalShoot;
        AnimFloat("StandingPose", 0.1f);
        co_await DrawFrom(FireTime);

        AnimBool("IsShoot", false);
        ReloadChatter();
        if (FireBurst <= 0) co_await Reload();
    }
}

// Alternates between an alert point, where it fires, and a cover point, where it waits. During a
// bomb alert or while `facingPlayer`, the cover half is skipped. Both indices are members, so the
// route resumes where it left off.
engine::Routine AIController::CoverThenAlertAndAttack() {
    for (;;) {
        stoped();
        if (!AlertPoints.empty()) {
            const int count = static_cast<int>(AlertPoints.size());
            // The index is clamped because it outlives the pass and may not fit the list. A bomb
            // alert goes to the last point and leaves the index unchanged.
            runningIndex = std::min(std::max(runningIndex, 0), count - 1);
            const engine::GameObject* point = (AlertForBomb ? AlertPoints.back() : AlertPoints[runningIndex]).get();
            if (engine::NavMeshAgent* mover = navAgent.get(); mover && point)
                mover->SetDestination(point->transform().position());
            RunningAnim();
            if (!AlertForBomb) {
                if (RandomAlertPoint) {
                    runningIndex = PickAvoiding(random(), count, runningIndex);
                } else {
                    // The last alert point is kept for the bomb alert.
                    bool atEnd = false;
                    // The index is advanced after the destination is set, so it names the next
                    // pass's point. With 4 points the order is 0, 1, 2, then 2 again, or back to 0
                    // with PingPong. Heading for 2 without PingPong already reports the end and
                    // sets `canCrouch`.
                    runningIndex = NextIndex(runningIndex, count - 1, PingPong, atEnd);
                    if (atEnd) canCrouch = true;
                }
            }
        }

        if (isFireWhileRunning) {
            WaitForAttackDelay = false;
            CurrentBehave = Behave::TacticalShoot;
        } else if (AlertForBomb) {
            // A bomb alert does not wait for the attack flag; the FireTime wait starts while the
            // soldier is still in the move state.
            CurrentBehave = Behave::TacticalMove;
        } else {
            CurrentBehave = Behave::TacticalShoot;
            WaitForAttackDelay = true;
            co_await Poll(WaitForAttackDelay);
        }
        PoseBlend(0.8f, 0.1f);
        co_await DrawFrom(FireTime);

        AnimBool("IsShoot", false);
        ReloadChatter();
        if (FireBurst <= 0) co_await Reload();
        if (AlertForBomb || facingPlayer) continue;

        if (!CoverPoints.empty()) {
            const int count = static_cast<int>(CoverPoints.size());
            CurrentCoverPoint = std::min(std::max(CurrentCoverPoint, 0), count - 1);
            if (engine::NavMeshAgent* mover = navAgent.get(); mover && CoverPoints[CurrentCoverPoint])
                mover->SetDestination(CoverPoints[CurrentCoverPoint]->transform().position());
            RunningAnim();
            if (RandomCoverPoint) {
                CurrentCoverPoint = PickAvoiding(random(), count, CurrentCoverPoint);
            } else {
                bool atEnd = false;
                // Here the end is the full count, so the last cover point is used too: with 3
                // points, 0, 1, 2, then 2 again or 0 with PingPong. `atEnd` is not used.
                CurrentCoverPoint = NextIndex(CurrentCoverPoint, count, PingPong, atEnd);
            }
        }
        CurrentBehave = Behave::TacticalMove;
        AnimBool("IsShoot", false);
        if (!AlertForBomb) WaitForCoverDelay = true;
        co_await Poll(WaitForCoverDelay);

        if (PatternAt(Up_Down, up_down_index) == 1) PoseBlend(0.1f, 0.8f);
        AdvanceCyclically(up_down_index, Up_Down.size());
        // Tested again because a bomb alert may have come during the poll; the soldier then skips
        // the cover delay and starts the next pass at once.
        if (!AlertForBomb) co_await DrawFrom(CoverDelay);
    }
}

}  // namespace game
