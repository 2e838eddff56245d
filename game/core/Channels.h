#pragma once

namespace engine {
class Runtime;
}

namespace topout {

class GameEvent;

// A channel of the climbing scene, named by its asset. Raisers and listeners are handed the
// declared channel, never a name of their own, so a misspelt channel does not compile.
struct ChannelName {
    // Explicit, so a braced name does not pass for a channel.
    constexpr explicit ChannelName(const char* assetName) : name(assetName) {}
    const char* name;
};

// Every channel of the game, declared once. What a move does, channel by channel, is wired in
// one place per scene (scenes/AreaScene.cpp for the climb).
namespace channels {
// Input asks for the move written into the move record.
inline constexpr ChannelName Input{"Input"};
// A move was judged legal: its animation starts.
inline constexpr ChannelName BeginAnimation{"BeginAnimation"};
// The move's animation ended: the move is committed.
inline constexpr ChannelName AnimationOver{"AnimationOver"};
// The climber's clip ended (the animator's own end, before the driver's verdict).
inline constexpr ChannelName ClipEnd{"ClipEnd"};
// The driver started a move's animation (the replay records the move).
inline constexpr ChannelName Animate{"Animate"};
// The hands reached a save hold (or the start, or the top): where a fall puts the climber back.
inline constexpr ChannelName SaveHold{"SaveHold"};
// The hands reached the top hold.
inline constexpr ChannelName Complete{"Complete"};
// A move was refused by the wall: the climber shrugs.
inline constexpr ChannelName Reject{"Reject"};
// A move was refused: the target hold flashes red, or its lock flashes.
inline constexpr ChannelName FlashHoldRed{"FlashHoldRed"};
inline constexpr ChannelName FlashLock{"FlashLock"};
// A hold timer ran out: the climber falls.
inline constexpr ChannelName TimeOver{"TimeOver"};
// The route begins, is begun again after a fall, and its holds are placed.
inline constexpr ChannelName StartRoute{"StartRoute"};
inline constexpr ChannelName RestartRoute{"RestartRoute"};
inline constexpr ChannelName SpawnVisuals{"SpawnVisuals"};
// The move count changed.
inline constexpr ChannelName MoveCounterUpdate{"MoveCounterUpdate"};
// The climb starts: every input source listens again.
inline constexpr ChannelName UnblockControls{"UnblockControls"};
// A lesson blocks the hands, the feet or all input, or lets it all through again.
inline constexpr ChannelName BlockHands{"BlockHands"};
inline constexpr ChannelName BlockFeet{"BlockFeet"};
inline constexpr ChannelName BlockAll{"BlockAll"};
inline constexpr ChannelName UnblockAll{"UnblockAll"};
// A jump's charge was let go without a jump; a held charge lit a jump's targets; a jump landed.
inline constexpr ChannelName JumpCancel{"JumpCancel"};
inline constexpr ChannelName JumpCharged{"JumpCharged"};
inline constexpr ChannelName JumpLand{"JumpLand"};
// A long fall reached the mat.
inline constexpr ChannelName LandSound{"LandSound"};
// The player asked for a hint.
inline constexpr ChannelName HintRequest{"HintRequest"};
// The demo's round is over: the camera fades to the next one.
inline constexpr ChannelName DemoFadeOut{"DemoFadeOut"};
} // namespace channels

// The channel's asset in this run.
GameEvent& Channel(engine::Runtime& rt, ChannelName channel);

} // namespace topout
