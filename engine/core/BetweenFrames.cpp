#include "engine/core/BetweenFrames.h"

#include <map>
#include <utility>

namespace engine {
namespace {
struct Turns {
  std::map<int, BetweenFrames::Turn> byId;  // in the order registered
  int nextId = 1;
  bool workDue = false;
};
Turns& TheTurns() {
  static Turns turns;
  return turns;
}
}  // namespace

int BetweenFrames::Add(Turn turn) {
  Turns& turns = TheTurns();
  const int id = turns.nextId++;
  turns.byId.emplace(id, std::move(turn));
  turns.workDue = true;
  return id;
}

void BetweenFrames::Remove(int id) { TheTurns().byId.erase(id); }

bool BetweenFrames::RunTurns() {
  Turns& turns = TheTurns();
  turns.workDue = false;
  bool more = false;
  // By id, looked up afresh: a turn may add or remove turns (a job that ends a pool).
  for (int id = 0;;) {
    auto next = turns.byId.upper_bound(id);
    if (next == turns.byId.end()) break;
    id = next->first;
    Turn turn = next->second;  // a copy: the turn may remove itself
    if (turn()) more = true;
  }
  turns.workDue = turns.workDue || more;
  return turns.workDue;
}

bool BetweenFrames::HasWork() { return TheTurns().workDue; }

void BetweenFrames::NoteWork() { TheTurns().workDue = true; }

}  // namespace engine
