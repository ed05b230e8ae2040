#pragma once
// Turns a position of the model into the plain-text table of the solver's printouts; every
// whole-position printout also goes to the debug log.
#include <string>
#include <vector>

class GameState;
class Table;

class StatePrinter {
public:
    [[nodiscard]] static std::string Print(const GameState& gs);
    [[nodiscard]] static std::string PrintHeader(const std::string& header);
    [[nodiscard]] static std::string PrintPiles(const std::vector<const Table*>& tables);
};
