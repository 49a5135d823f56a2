/*
 * Turns the bytes of each client into text messages and answers with a list of messages to send,
 * without touching a socket. OnReceived cuts the stream at the end marks and passes the whole
 * lines to Handle, which seats, admits or relays. Join and Broadcast append to the same list, so
 * its order is the order of sending. A guest exists from its first bytes until OnDisconnected, but
 * gets broadcasts only once it has joined.
 */
#include "sample/server/room_relay.h"

#include <fmt/format.h>

#include "net/pvp_msg.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

constexpr size_t kMaxUnfinishedBytes = 64 * 1024;
constexpr int kStateOffBoard = 3;

constexpr int kSeatRows = 4;
constexpr float kCampOffset = 2;  ///< Sea units left and right of the centre.
constexpr float kRowSpacing = 1;

std::string Compose(PvpMsg code, std::string_view value) {
  return fmt::format("{}|{}$", static_cast<int>(code), value);
}

bool Is(const std::string& field, PvpMsg code) {
  return field == std::to_string(static_cast<int>(code));
}

}  // namespace

// Odd clients get camp 1, even ones camp 2, and two neighbours share a row. Client 4 has camp 2 -
// 0 = 2 and row 3 / 2 % 4 = 1, so it sits at x 2, y 1. Client 9 is back in row 0, on the same spot
// as client 1.
RoomRelay::Guest::Guest(int client) : id(fmt::format("p{}", client)), camp(2 - client % 2) {
  const int row = (client - 1) / 2 % kSeatRows;
  position = fmt::format("{}|{}", camp == 1 ? -kCampOffset : kCampOffset, row * kRowSpacing);
}

std::string RoomRelay::Guest::Describe() const {
  return fmt::format("{}|{}|{}", id, camp, position);
}

TcpService::Messages RoomRelay::OnReceived(int client, std::string_view bytes) {
  Guest& guest = guests.try_emplace(client, client).first->second;
  // A message may arrive in pieces, or several at once. Of "a$b" only "a" is handled now, while
  // "b" waits for the next bytes.
  std::vector<std::string> lines = Split(guest.unfinished.append(bytes), kPvpMessageEnd);
  guest.unfinished = std::move(lines.back());
  lines.pop_back();
  // The limit applies to the unfinished rest alone, not to the whole read. The throw comes before
  // any line of this read is handled.
  if (guest.unfinished.size() > kMaxUnfinishedBytes) throw Error("a room message is too long");

  Messages answers;
  for (const std::string& line : lines) {
    const size_t counter = line.rfind(kPvpFieldSeparator);
    // Cuts off the last field, the counter: "15|8" is handled as "15". A line without a separator
    // is ignored.
    if (counter != std::string::npos) Handle(client, line.substr(0, counter), answers);
  }
  return answers;
}

TcpService::Messages RoomRelay::OnDisconnected(int client) {
  Messages answers;
  // Taken out before the broadcast, so the one who left is not among the receivers.
  const auto left = guests.extract(client);
  if (left && left.mapped().joined) {
    const std::string state = fmt::format("{}|{}", left.mapped().id, kStateOffBoard);
    Broadcast(Compose(PvpMsg::PlayerState, state), answers);
  }
  return answers;
}

void RoomRelay::Handle(int client, const std::string& line, Messages& answers) {
  Guest& guest = guests.at(client);
  const Fields fields = Split(line, kPvpFieldSeparator);
  if (Is(fields[0], PvpMsg::EnterPvpServer)) {
    answers.push_back({client, Compose(PvpMsg::EnterPvpServer, guest.Describe())});
  } else if (Is(fields[0], PvpMsg::Joingame)) {
    if (guest.joined || fields.size() < 2) return;
    guest.id = fields[1];
    Join(client, answers);
  } else if (guest.joined) {
    // The stored position is what later newcomers are told, so a member can change only its own.
    // The line is relayed whether or not it was stored.
    if (Is(fields[0], PvpMsg::UpdatePos) && fields.size() >= 4 && fields[1] == guest.id) {
      guest.position = fields[2] + kPvpFieldSeparator + fields[3];
    }
    Broadcast(line + kPvpMessageEnd, answers);
  }
}

void RoomRelay::Join(int client, Messages& answers) {
  Guest& newcomer = guests.at(client);
  Broadcast(Compose(PvpMsg::NoticePlayerInfo, newcomer.Describe()), answers);
  for (const auto& [number, guest] : guests) {
    if (!guest.joined) continue;
    answers.push_back({client, Compose(PvpMsg::NoticePlayerInfo, guest.Describe())});
  }
  // Set last, because the broadcast and the loop above both skip guests that have not joined; set
  // earlier, the newcomer would be told of itself.
  newcomer.joined = true;
}

void RoomRelay::Broadcast(const std::string& message, Messages& answers) const {
  for (const auto& [number, guest] : guests) {
    if (guest.joined) answers.push_back({number, message});
  }
}

}  // namespace velkor
