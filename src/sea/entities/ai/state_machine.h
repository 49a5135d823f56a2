#pragma once

#include <string>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/text.h"

namespace velkor {

struct Telegram;

/// One state of a `StateMachine<T>`. An object of it serves one m_pOwner.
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

  T* Target = nullptr;  ///< The m_pOwner, from the first time it is entered.
};

/// A current state, and a global one that works beside it. The owner keeps the states alive. A
/// state may change the state from any of its operations but `Exit`.
template <class T>
class StateMachine {
 public:
  explicit StateMachine(T* owner) : m_pOwner(owner) {}

  /// These two enter a state without leaving another.
  void SetCurrentState(State<T>& state) { Install(m_pCurrentState, state); }
  void SetGlobalStateState(State<T>& state) { Install(m_pGlobalState, state); }
  void GlobalStateEnter() {
    if (m_pGlobalState && m_pOwner) m_pGlobalState->Enter(*m_pOwner);
  }

  void SMUpdate() {
    if (m_pGlobalState && m_pOwner) m_pGlobalState->Execute(*m_pOwner);
    if (m_pCurrentState && m_pOwner) m_pCurrentState->Execute(*m_pOwner);
  }

  /// Leaves and enters even when it is the current state.
  void ChangeState(State<T>* pNewState) {
    if (!pNewState || !m_pCurrentState || !m_pOwner) return Log::Error("bu cun zai de zhuang tai");
    m_pFutureState = pNewState;
    m_pCurrentState->Exit(*m_pOwner);
    m_pPreviousState = m_pCurrentState;
    Install(m_pCurrentState, *pNewState);
  }
  void RevertToPreviousState() { ChangeState(m_pPreviousState); }

  void ResumeState() {
    if (m_pCurrentState && m_pOwner) m_pCurrentState->Resume(*m_pOwner);
  }

  /// The global state is offered what the current one does not take.
  bool HandleMessage(const Telegram& msg) {
    if (!m_pOwner) return false;
    return (m_pCurrentState && m_pCurrentState->OnMessage(*m_pOwner, msg)) ||
           (m_pGlobalState && m_pGlobalState->OnMessage(*m_pOwner, msg));
  }

  State<T>* CurrentState() const { return m_pCurrentState; }
  State<T>* GlobalState() const { return m_pGlobalState; }
  State<T>* PreviousState() const { return m_pPreviousState; }
  /// The one being changed to, for a state's `Exit` to look at.
  State<T>* FutureState() const { return m_pFutureState; }

 private:
  void Install(State<T>*& slot, State<T>& state) {
    slot = &state;
    state.Target = m_pOwner;
    if (m_pOwner) state.Enter(*m_pOwner);
  }

  T* m_pOwner;
  State<T>* m_pCurrentState = nullptr;
  State<T>* m_pPreviousState = nullptr;
  State<T>* m_pFutureState = nullptr;
  State<T>* m_pGlobalState = nullptr;
};

/// An entity with a name for it.
template <class T>
struct EntityType {
  Ref<T> target;
  std::string name;
};

}  // namespace velkor
