/*
 * Holds the one process-wide SDK pointer, null until SetCurrent installs one.
 */
#include "engine/ads/AdsSdk.h"

namespace engine::ads {

namespace {
AdsSdk* current = nullptr;
}

AdsSdk* AdsSdk::Current() { return current; }
void AdsSdk::SetCurrent(AdsSdk* sdk) { current = sdk; }

}  // namespace engine::ads
