/*
 * Lists the fields of the cannon, fire and leak reports for recordings and scripts, each on top of
 * the shared `FightReport` fields. The keys are not uniform: two ship reports use "eventIndex" and
 * two use "index", so a reader must go by the class at hand.
 */
#include "fight/engine/reports/ship_reports.h"

#include "platform/core/type_builder.h"

namespace velkor {

// Despite its name, `lastFireTime` lies ahead: a cannon ready at 20 that fires next at 24 carries
// 24.
void FightReportCannonInfo::Describe(TypeBuilder<FightReportCannonInfo>& type) {
  using T = FightReportCannonInfo;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::lastFireTime>("lastFireTime", Stored | Scripted)
      .Field<&T::fireCD>("fireCD", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted);
}

void FightReportCannonEvent::Describe(TypeBuilder<FightReportCannonEvent>& type) {
  using T = FightReportCannonEvent;
  type.Base<FightReport>()
      .Field<&T::battlefieldId>("battlefieldId", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::eventType>("eventType", Stored | Scripted)
      .Field<&T::endTime>("endTime", Stored | Scripted);
}

// The key is "evtType", while `FightReportCannonEvent` stores the same enum as "eventType".
void FightReportCannonEventDone::Describe(TypeBuilder<FightReportCannonEventDone>& type) {
  using T = FightReportCannonEventDone;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::evtType>("evtType", Stored | Scripted);
}

// Not always a new event: a fire that grows is reported through this class again.
void FightReportShipEvent::Describe(TypeBuilder<FightReportShipEvent>& type) {
  using T = FightReportShipEvent;
  type.Base<FightReport>()
      .Field<&T::battlefieldId>("battlefieldId", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::eventType>("eventType", Stored | Scripted)
      .Field<&T::eventIndex>("eventIndex", Stored | Scripted)
      .Field<&T::eventLevel>("eventLevel", Stored | Scripted);
}

// Carries no damage. It explains the RoleHurt after it, so the two must stay in id order.
void FightReportShipEventAttack::Describe(TypeBuilder<FightReportShipEventAttack>& type) {
  using T = FightReportShipEventAttack;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::eventIndex>("eventIndex", Stored | Scripted);
}

// `rescueTime` is an end, not a length: a rescue that runs from 30 to 33 carries 33.
void FightReportShipEventRescue::Describe(TypeBuilder<FightReportShipEventRescue>& type) {
  using T = FightReportShipEventRescue;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::index>("index", Stored | Scripted)
      .Field<&T::rescueTime>("rescueTime", Stored | Scripted)
      .Field<&T::eventType>("eventType", Stored | Scripted);
}

void FightReportShipEventDone::Describe(TypeBuilder<FightReportShipEventDone>& type) {
  using T = FightReportShipEventDone;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::index>("index", Stored | Scripted);
}

}  // namespace velkor
