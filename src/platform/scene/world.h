#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/scene/time.h"

namespace velkor {

/// The points of a frame at which services work. The whole frame runs in this order:
///
///     Input; for each fixed step: OnFixedStep, Contacts, routines that wait for one;
///     OnFrame; Tweens; calls by name and routines; Animation; OnLateFrame; Layout; Draw;
///     routines that wait for the frame's end; destruction; FrameEnd.
enum class Phase { Input, Contacts, Tweens, Animation, Layout, Draw, FrameEnd };

/// A service that takes part in every frame from its first use on.
class FrameService {
 public:
  virtual ~FrameService() = default;
  virtual void OnPhase(Phase phase) = 0;
};

/// One running game: its clock, its frame loop and its services. One exists at a time, and all
/// that would otherwise be global lives in it, so each test starts from nothing. Main thread only.
class World {
 public:
  World();
  /// Destroys every scene object, then the services, the newest first.
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists() { return current != nullptr; }

  /// The world's one T, made at first use. Any default-constructible class will do.
  template <class T>
  static T& Get() {
    T* service = Find<T>();
    if (service) return *service;

    auto made = std::make_shared<T>();
    FrameService* inFrames = nullptr;
    if constexpr (std::is_base_of_v<FrameService, T>) inFrames = made.get();
    Current().Add({&instanceOf<T>, made, inFrames});
    return *made;
  }

  /// Null before the first use, and once the world has destroyed it: for destructors.
  template <class T>
  static T* Find() {
    return static_cast<T*>(instanceOf<T>);
  }

  /// Runs one frame that stands for `elapsed` seconds.
  void Step(double elapsed);

  /// Asks whoever runs the frames to stop.
  void RequestQuit() { isQuitRequested = true; }
  bool IsQuitRequested() const { return isQuitRequested; }

  Clock clock;
  /// The source of `Time::Real`. Without one it is the sum of the frames, and so repeatable.
  std::function<double()> realClock;

 private:
  struct Service {
    void** instance;
    std::shared_ptr<void> owner;
    FrameService* inFrames;
  };

  void Add(Service service);
  void RunPhase(Phase phase);

  // The one world, and where it keeps each of its services: all else that is global hangs here.
  template <class T>
  static inline void* instanceOf = nullptr;
  static inline World* current = nullptr;

  std::vector<Service> services;
  bool isQuitRequested = false;
};

}  // namespace velkor
