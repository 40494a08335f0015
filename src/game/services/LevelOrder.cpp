#include "game/services/LevelOrder.h"

#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace {

// Says once per order and catalogue which entries lie past the catalogue: the pairing is made
// afresh at every lookup.
void ReportPast(const std::map<int, int>& order, int levels, const std::string& entries) {
    static std::pair<std::map<int, int>, int> reported;
    if (reported.first == order && reported.second == levels) return;
    reported = {order, levels};
    engine::Log::Warning("Levels order: the entries past the catalogue's " + std::to_string(levels) +
                         " levels are left out: " + entries);
}

// The order's usable entries, both ways, and the displaced ids and freed positions in ascending
// order (there are as many of each).
struct Pairing {
    std::map<int, int> idOf;
    std::map<int, int> positionOf;
    std::set<int> displaced;
    std::set<int> freed;

    Pairing(const std::map<int, int>& order, int levels) {
        const auto inside = [levels](int number) { return number >= 1 && number <= levels; };
        std::string past;
        for (const auto& [position, id] : order) {
            if (inside(position) && inside(id) && positionOf.emplace(id, position).second) idOf.emplace(position, id);
            if (position > levels || id > levels) past += (past.empty() ? "level " : ", level ") + std::to_string(id) + " at " + std::to_string(position);
        }
        if (!past.empty()) ReportPast(order, levels, past);
        for (const auto& [position, id] : idOf) {
            if (!positionOf.contains(position)) displaced.insert(position);
            if (!idOf.contains(id)) freed.insert(id);
        }
    }
};

// The member of to at the rank of number in from; number itself when from does not hold it.
int SameRank(const std::set<int>& from, const std::set<int>& to, int number) {
    const auto found = from.find(number);
    if (found == from.end()) return number;
    return *std::next(to.begin(), std::distance(from.begin(), found));
}

}  // namespace

int LevelOrder::IdAtPosition(const std::map<int, int>& order, int position, int levels) {
    const Pairing pairing(order, levels);
    if (const auto found = pairing.idOf.find(position); found != pairing.idOf.end()) return found->second;
    return SameRank(pairing.freed, pairing.displaced, position);
}

int LevelOrder::PositionOfId(const std::map<int, int>& order, int id, int levels) {
    const Pairing pairing(order, levels);
    if (const auto found = pairing.positionOf.find(id); found != pairing.positionOf.end()) return found->second;
    return SameRank(pairing.displaced, pairing.freed, id);
}
