#pragma once
// BetweenFrames: work that would run on a thread of its own, run on the main loop instead
// when the build has no threads (FRILLORA_NO_THREADS, the browser build) or a test asks
// for that mode. The worker pool and the ads SDK's callback thread register a turn here;
// the frame loop gives every turn one go between frames, so a slow job delays a frame by
// itself only, never by the whole queue, and the title keeps drawing while pages decode.

#include <functional>

namespace engine {

// ThreadsAvailable: this build may start threads (false in the browser build).
#ifdef FRILLORA_NO_THREADS
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

class BetweenFrames {
 public:
  // A turn does a little of its work (one job) and answers whether more of it is due now.
  using Turn = std::function<bool()>;

  // Add: registers a turn until Remove(id). Main thread.
  static int Add(Turn turn);
  static void Remove(int id);

  // RunTurns: gives each registered turn one go; true when some turn has more due now.
  // Called by the frame loop, main thread.
  static bool RunTurns();
  // HasWork: some turn was left with work due after its last go, or has not had a go yet.
  static bool HasWork();
  // NoteWork: a turn's owner has just got work (a job posted): the loop must not rest.
  static void NoteWork();
};

}  // namespace engine
