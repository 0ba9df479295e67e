#pragma once

namespace engine {

// The heap is tuned as the program starts, for two patterns of this game:
// - Pictures, their copies in the driver and a cut's pieces are large and come and go with the tools. Left to itself,
//   the heap raises the size from which a block gets pages of its own whenever such a block is freed, and soon keeps
//   them all, the freed ones as holes that the next picture seldom fits. At a fixed size, a large block goes back to
//   the system as soon as it is freed.
// - The workers that decode pictures and the driver's threads make blocks that the main thread frees. With a heap for
//   each thread, every one of them keeps growing with holes for as long as the game runs; one heap for all threads
//   fills its holes again.

/// Gives the heap's free pages back to the system. Blocks freed in another order than they were made leave it full of
/// holes that later ones cannot always use: after a scene, or the copies of pictures that went unshown.
void ReturnFreeMemory();

/// Asks for `ReturnFreeMemory` once the frame is done, for work that frees much in the middle of one.
void ReturnFreeMemorySoon();
/// Called when the frame is done.
void ReturnFreeMemoryIfAsked();

}  // namespace engine
