#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "fight/scene/ship/sailors/deck_hand.h"

namespace velkor {

/// Who a sailor is. Scripts make and fill these.
struct FightAttributionSailor {
  static void Describe(TypeBuilder<FightAttributionSailor>& type);

  std::string id;
  int type = 0;
  std::string name;
  std::string skin;  ///< A letter for each of `FightSailorBase::DressName`.
  int cabin = 0;
  std::vector<std::string> skills;
};

enum class SailorProfession { None = 0, Hand = 2, Doctor = 3 };

/// A sailor on the player's deck, who comes out of a cabin for one job and goes back after it.
class FightSailorBase : public DeckHand {
 public:
  enum class Place { Cabin, Deck };

  static void Describe(TypeBuilder<FightSailorBase>& type);

  static constexpr std::array DressName{"Phiz", "Hairstyle", "Coat", "Pants"};
  /// The two cabins, in the deck's space.
  static constexpr Vector3 LEFT{-12, 0.4f, 0};
  static constexpr Vector3 Right{12, 0.4f, 0};

  virtual SailorProfession GetProfession() const { return SailorProfession::None; }

  void SetAnimation(const std::string& name, bool loop);
  /// A sailor who is not on deck yet starts from the cabin on the target's side.
  void MoveTo(Vector3 target, float time, Action callback);
  /// From where it stands.
  void MoveToImmediate(Vector3 target, float time, Action callback);
  /// Runs to the nearer cabin, and then does its `StandbyEnd`.
  void Standby(float time);
  /// Calls back when the sailor is ready to come out: `wait` seconds after it is below deck.
  void ReadyGo(float wait, Action callback);
  /// Runs through the nearer door, and calls back `wait` seconds later.
  void MoveCabin(Action callback, float wait);

  std::shared_ptr<FightAttributionSailor> data;  ///< If set, it is dressed by this at its start.
  std::string skin;
  Place pos = Place::Cabin;
  int direct = 1;

 protected:
  void OnStart() override;
  /// It is back in its cabin.
  virtual void StandbyEnd();

  /// `distance` to the side of `place` that is further from the middle of the deck.
  static Vector3 Beside(Vector3 place, float distance);

 private:
  void GoBelow();
};

}  // namespace velkor
