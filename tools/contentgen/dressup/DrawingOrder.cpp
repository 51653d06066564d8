#include "tools/contentgen/dressup/DrawingOrder.h"

#include <algorithm>

namespace contentgen::dressup {

const std::vector<Layer>& DrawingOrder() {
  static const std::vector<Layer> order{
      {"wi", true},  {"ta", true},  {"bh", false}, {"rb", false}, {"th", true},  {"sk", false},
      {"so", true},  {"sh", true},  {"bo", false}, {"in", false}, {"dr", false}, {"to", false},
      {"gl", true},  {"ne", false}, {"ba", false}, {"eb", true},  {"ey", true},  {"ch", true},
      {"fp", false}, {"mo", false}, {"gs", false}, {"fa", false}, {"mh", true},  {"ea", true},
      {"ph", true},  {"fh", false}, {"ho", true},  {"hr", true},  {"ha", false}};
  return order;
}

bool IsPairCategory(const std::string& code) {
  const auto& order = DrawingOrder();
  return std::any_of(order.begin(), order.end(), [&](const Layer& l) { return l.pair && l.code == code; });
}

}  // namespace contentgen::dressup
