/*
 * Turns per-round values into the figures table. Add pairs tool and bare values round by round
 * into ratios, reduces each list to its min and median, and stores one formatted line with the
 * goal and its verdict. Failed keeps the names of figures that could not be taken. Print writes a
 * header, then the lines in the order of Add, then the failures. Column picks one figure's rounds
 * out of a child's flat list of values.
 */
#include "figures_report.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Summary {
    double min = 0.0;
    double median = 0.0;
};

// Takes a copy because it sorts. For {3, 1, 2} it sorts to 1 2 3, giving min 1 and median 2. For
// {4, 1, 3, 2} the median is (2 + 3) / 2 = 2.5. An empty list gives zeros.
Summary Summarise(std::vector<double> values) {
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    const double median =
        values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    return {values.front(), median};
}

std::string Number(double value) {
    char text[32];
    // Examples: 1234567 gives "1.23M", 150.4 gives "150", 12.34 gives "12.3" and 3.456 gives
    // "3.46".
    if (value >= 1e6) {
        std::snprintf(text, sizeof text, "%.2fM", value / 1e6);
    } else if (value >= 100) {
        std::snprintf(text, sizeof text, "%.0f", value);
    } else {
        std::snprintf(text, sizeof text, value >= 10 ? "%.1f" : "%.2f", value);
    }
    return text;
}

std::string Figure(const std::vector<double>& values, const std::string& unit) {
    if (values.empty()) return "";
    const Summary summary = Summarise(values);
    // A single value, such as a session's peak memory, shows no separate median.
    if (values.size() == 1) return Number(summary.min) + " " + unit;
    return Number(summary.min) + " / " + Number(summary.median) + " " + unit;
}

// Ratio goals carry no unit and read as a multiple of the bare figure, e.g. "<= 3.00 x bare".
std::string GoalText(const Goal& goal) {
    switch (goal.kind) {
        case Goal::Kind::kBelow:
            return "< " + Number(goal.limit) + " " + goal.unit;
        case Goal::Kind::kAtLeast:
            return ">= " + Number(goal.limit) + " " + goal.unit;
        case Goal::Kind::kRatioAtMost:
            return "<= " + Number(goal.limit) + " x bare";
        case Goal::Kind::kNone:
            break;
    }
    return "";
}

// Judged on the medians, the ratio on the median of the rounds' ratios.
const char* Verdict(const Goal& goal, double median, double ratio) {
    bool met = true;
    switch (goal.kind) {
        case Goal::Kind::kNone:
            // A figure without a goal gets an empty verdict cell.
            return "";
        case Goal::Kind::kBelow:
            met = median < goal.limit;
            break;
        case Goal::Kind::kAtLeast:
            met = median >= goal.limit;
            break;
        case Goal::Kind::kRatioAtMost:
            met = ratio <= goal.limit;
            break;
    }
    return met ? "met" : "MISSED";
}

// The widths fit labels up to 48 characters; a longer label pushes its row's later columns to the
// right.
const char kLineFormat[] = "%-48s %-22s %-20s %-14s %-18s %s\n";

}  // namespace

std::vector<double> Column(const std::vector<double>& values, size_t first, size_t step,
                           int count) {
    std::vector<double> column;
    // Stops after count values or at the end of the list, whichever comes first. For two rounds of
    // {closed, open, bare}, first 1 and step 3 over {c0, o0, b0, c1, o1, b1} give {o0, o1}.
    for (size_t index = first; index < values.size() && static_cast<int>(column.size()) < count;
         index += step) {
        column.push_back(values[index]);
    }
    return column;
}

void Report::Add(const std::string& label, const std::string& unit, const std::vector<double>& tool,
                 const std::vector<double>& bare, const Goal& goal) {
    std::vector<double> ratios;
    // Only rounds present in both lists count, and a round whose bare value is not positive is
    // left out, so the ratio median can cover fewer rounds than the figures do.
    for (size_t round = 0; round < tool.size() && round < bare.size(); ++round) {
        if (bare[round] > 0) ratios.push_back(tool[round] / bare[round]);
    }
    const Summary ratio = Summarise(ratios);
    char line[256];
    // snprintf cuts a line that is longer than 255 characters.
    std::snprintf(line, sizeof line, kLineFormat, label.c_str(), Figure(tool, unit).c_str(),
                  Figure(bare, unit).c_str(), Figure(ratios, "x").c_str(), GoalText(goal).c_str(),
                  Verdict(goal, Summarise(tool).median, ratio.median));
    lines_.push_back(line);
}

void Report::Failed(const std::string& what) { failures_.push_back(what); }

void Report::Print() const {
    std::printf(
        "%d rounds; each cell is min / median over the rounds, tool and bare alternating; the "
        "ratio is taken within each round. Goals are judged on the medians.\n\n",
        rounds_);
    std::printf(kLineFormat, "figure", "tool", "bare", "ratio", "goal", "");
    for (const std::string& line : lines_) std::fputs(line.c_str(), stdout);
    // Failures come after every measured line.
    for (const std::string& what : failures_)
        std::printf("%-48s could not be measured (see the messages above)\n", what.c_str());
}
