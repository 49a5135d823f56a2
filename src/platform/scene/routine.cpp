/*
 * Drives nested routines from the outermost: the innermost awaited one advances first, and when it
 * ends or fails, the one above it resumes within the same call.
 */
#include "platform/scene/routine.h"

namespace velkor {

const Wait* Routine::Advance() {
  promise_type& promise = handle.promise();
  do {
    if (promise.awaited) {
      try {
        if (const Wait* wait = promise.awaited.Advance()) return wait;
      } catch (const std::exception&) {
        // Kept for await_resume, which rethrows it inside the awaiting routine, where it can be
        // caught.
        promise.error = std::current_exception();
      }
      promise.awaited = Routine();
    }
    handle.resume();
  } while (promise.awaited);

  if (promise.error) std::rethrow_exception(promise.error);
  return handle.done() ? nullptr : &promise.wait;
}

}  // namespace velkor
