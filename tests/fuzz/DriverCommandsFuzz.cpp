// The headless driver's command parser: every line of a script either runs or gets an error
// line naming it; the printed lines are always JSON.
#include <sstream>

#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "app/HeadlessDriver.h"
#include "engine/FrameStep.h"
#include "engine/io/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (engine::Clock::Get().SetMode(engine::Clock::Mode::Manual), true);
    (void)ready;
    std::istringstream script{std::string(AsText(data, size))};
    std::ostringstream out;
    app::HeadlessDriver driver(out);
    (void)driver.Run(script);
    std::istringstream printed(out.str());
    for (std::string line; std::getline(printed, line);) (void)nlohmann::json::parse(line);
    return 0;
}
