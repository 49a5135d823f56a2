#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/text.h"

namespace velkor {

struct Telegram;

/// One state of a `StateMachine<T>`. An object of it serves one owner.
template <class T>
class State {
 public:
  virtual ~State() = default;

  virtual void Enter(T&) {}
  virtual void Execute(T&) {}
  virtual void Exit(T&) {}
  /// Whether the telegram was taken.
  virtual bool OnMessage(T&, const Telegram&) { return false; }
  virtual void Resume(T&) {}

  /// The name of its class.
  std::string GetStageName() const {
    const std::string name = Demangle(typeid(*this).name());
    return name.substr(name.rfind(':') + 1);
  }

  T* Target = nullptr;  ///< The owner, from the first time it is entered.
};

/// A current state, and a global one that works beside it. The owner keeps the states alive. A
/// state may change the state from any of its operations but `Exit`.
template <class T>
class StateMachine {
 public:
  explicit StateMachine(T* owner) : owner(owner) {}

  /// These two enter a state without leaving another.
  void SetCurrentState(State<T>& state) { Install(current, state); }
  void SetGlobalStateState(State<T>& state) { Install(global, state); }
  void GlobalStateEnter() {
    if (global && owner) global->Enter(*owner);
  }

  void SMUpdate() {
    if (global && owner) global->Execute(*owner);
    if (current && owner) current->Execute(*owner);
  }

  /// Leaves and enters even when it is the current state.
  void ChangeState(State<T>* pNewState) {
    if (!pNewState || !current || !owner) return Log::Error("bu cun zai de zhuang tai");
    future = pNewState;
    current->Exit(*owner);
    previous = current;
    Install(current, *pNewState);
  }
  void RevertToPreviousState() { ChangeState(previous); }

  void ResumeState() {
    if (current && owner) current->Resume(*owner);
  }

  /// The global state is offered what the current one does not take.
  bool HandleMessage(const Telegram& msg) {
    if (!owner) return false;
    return (current && current->OnMessage(*owner, msg)) ||
           (global && global->OnMessage(*owner, msg));
  }

  State<T>* CurrentState() const { return current; }
  State<T>* GlobalState() const { return global; }
  State<T>* PreviousState() const { return previous; }
  /// The one being changed to, for a state's `Exit` to look at.
  State<T>* FutureState() const { return future; }

 private:
  void Install(State<T>*& slot, State<T>& state) {
    slot = &state;
    state.Target = owner;
    if (owner) state.Enter(*owner);
  }

  T* owner;
  State<T>* current = nullptr;
  State<T>* previous = nullptr;
  State<T>* future = nullptr;
  State<T>* global = nullptr;
};

/// An entity with a name for it.
template <class T>
struct EntityType {
  Ref<T> target;
  std::string name;
};

}  // namespace velkor
