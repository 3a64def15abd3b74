#include "plancase.h"

#include <charconv>

#include "plan.h"
#include "planproperties.h"
#include "rateproperties.h"
#include "scheduleproperties.h"

namespace torvika {
namespace {

// The next line of the case, with the rest left in bytes.
std::string_view takeline(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    return line;
}

std::int16_t readsetting(std::string_view line) {
    std::int16_t value = 0;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    return ec == std::errc() && ptr == line.data() + line.size() ? value : 0;
}

}  // namespace

PlanCase readplancase(std::string_view bytes) {
    PlanCase c;
    c.settings.ratemode = readsetting(takeline(bytes));
    c.settings.roundmode = readsetting(takeline(bytes));
    for (std::size_t i = 0; i + 1 < c.texts.size(); ++i) c.texts[i] = takeline(bytes);
    c.texts.back() = bytes;
    return c;
}

std::vector<std::string> runplancase(const PlanCase& c) {
    const PlanResult result = computeplan(readinput(c.texts), c.settings);
    const Plan* plan = std::get_if<Plan>(&result);
    if (!plan) return {};
    std::vector<std::string> out = planviolations(*plan);
    for (std::string& v : scheduleviolations(*plan)) out.push_back(std::move(v));
    for (std::string& v : rateviolations(*plan, c.settings)) out.push_back(std::move(v));
    return out;
}

}  // namespace torvika
