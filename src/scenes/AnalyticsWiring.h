#pragma once
// Joins the analytics to the game: the board's deal start, win and user-property slots, the prop
// and level-up slots, the A/B variant and the analytics manager at start-up, and the first-open
// report at the end of loading. Also the driver's "analytics" dump section.
#include <nlohmann/json_fwd.hpp>

class CardBoard;
class LoadingPage;

namespace AnalyticsWiring {

// Fills the slots of the board and the pages; call when the play area is built.
void Connect(CardBoard& board);
// Starts the analytics manager and the variant with the run, and hooks the end of loading.
void Start(LoadingPage& page);

// {"events": [{"name", "params", "keys" (the parameters' order)}...] logged this run, "variant": "A"|"B"|"C" or null before the
// first frame, "unsent": events waiting for the server}.
[[nodiscard]] nlohmann::json AnalyticsSection();

}  // namespace AnalyticsWiring
