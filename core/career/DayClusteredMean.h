#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace dovin {

// The mean of a group of values with its 95 % interval, the values of one calendar day taken
// as one cluster: races of one day share the day's form, so they are not independent. For n
// values x_i with mean m on D distinct days,
//   SE = √(D ⁄ (D − 1) · Σ_days (Σ_{i in day} (x_i − m))²) ⁄ n,  interval m ∓ 1.96 · SE.
// Where every day holds one value this is the classic s ⁄ √n. No mean for an empty group, no
// standard error or interval below two days. The mean sums doubles in the order given.
struct ClusteredMean {
    std::int64_t count = 0, days = 0;
    std::optional<double> mean;
    std::optional<double> standardError;
    std::optional<std::pair<double, double>> interval;
};

// values[i] falls on day number days[i]; both the same length, the days in any order.
ClusteredMean DayClusteredMean(const std::vector<double>& values, const std::vector<std::int64_t>& days);

// The 95 % interval of a difference of two independent means, difference ∓ 1.96 · √(SE_A² + SE_B²);
// none where either side has no standard error.
std::optional<std::pair<double, double>> DifferenceInterval(double difference, const std::optional<double>& errorA,
                                                            const std::optional<double>& errorB);

}  // namespace dovin
