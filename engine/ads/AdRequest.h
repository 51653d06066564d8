#pragma once
// AdRequest: what an ad load asks for. Test devices get test creatives, never paid ones.

#include <string>
#include <vector>

namespace engine::ads {

struct AdRequest {
  std::vector<std::string> testDeviceIds;

  // AddTestDevice: returns the request itself, so a request reads as one expression.
  AdRequest& AddTestDevice(std::string id) {
    testDeviceIds.push_back(std::move(id));
    return *this;
  }
};

}  // namespace engine::ads
