#pragma once
// The figures command's table: each figure's min and median over the
// rounds, beside its bare counterpart and its goal.
#include <string>
#include <vector>

struct Goal {
    enum class Kind { kNone, kBelow, kAtLeast, kRatioAtMost };
    Kind kind = Kind::kNone;
    double limit = 0.0;
    std::string unit;

    static Goal None() { return {}; }
    static Goal Below(double limit, const std::string& unit) { return {Kind::kBelow, limit, unit}; }
    static Goal AtLeast(double limit, const std::string& unit) {
        return {Kind::kAtLeast, limit, unit};
    }
    static Goal RatioAtMost(double limit) { return {Kind::kRatioAtMost, limit, ""}; }
};

// count values of the list from first on, step apart: one figure of every
// round from a child's flat list.
std::vector<double> Column(const std::vector<double>& values, size_t first, size_t step, int count);

class Report {
public:
    explicit Report(int rounds) : rounds_(rounds) {}

    // A figure: the tool's values per round and the bare ones of the same
    // rounds (none when the figure has no bare counterpart).
    void Add(const std::string& label, const std::string& unit, const std::vector<double>& tool,
             const std::vector<double>& bare, const Goal& goal);
    // A figure that could not be taken.
    void Failed(const std::string& what);
    void Print() const;
    bool AllMeasured() const { return failures_.empty(); }

private:
    int rounds_;
    std::vector<std::string> lines_;
    std::vector<std::string> failures_;
};
