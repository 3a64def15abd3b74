/*
 * Turns the bytes of a fuzz case into a PlanCase and runs it through the property checks. Lines
 * are taken one at a time from the front, so any missing line reads as empty. The terms line is
 * read word by word, and each integer is wrapped into its range, so any input yields usable terms.
 * Only plans that computeplan accepts are checked.
 */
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
    // With no newline left, the rest is the line and bytes becomes empty, so every later call
    // returns an empty line.
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    return line;
}

std::int16_t readsetting(std::string_view line) {
    std::int16_t value = 0;
    const auto [ptr, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    // Trailing text, overflow or a non-number all give 0.
    return ec == std::errc() && ptr == line.data() + line.size() ? value : 0;
}

// The next integer of the terms line wrapped into lowest…highest, or value
// unchanged when the next word is not an integer.
void readterm(std::string_view& line, int& value, int lowest, int highest) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) return;
    line.remove_prefix(start);
    const std::string_view word = line.substr(0, line.find(' '));
    line.remove_prefix(word.size());
    long long read = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), read);
    if (ec != std::errc() || ptr != word.data() + word.size()) return;
    const long long span = highest - lowest + 1;
    // Taking read % span first keeps the next steps from overflowing, and adding span keeps
    // negative reads in range. Example for 1…31: read 32 gives 1 + ((1 − 1) % 31 + 31) % 31 = 1;
    // read 0 gives 1 + 30 = 31.
    value = lowest + static_cast<int>(((read % span - lowest) % span + span) % span);
}

void readterms(std::string_view line, PaymentTerms& terms) {
    readterm(line, terms.monthstofirst, earliestfirst, latestfirst);
    readterm(line, terms.payday, 1, 31);
    int rule = 0;
    readterm(line, rule, 0, 1);
    // The rule is wrapped to 0 or 1 first; only 0 means 6回ごと.
    terms.bonusrule = rule == 0 ? BonusRule::everysixth : BonusRule::chosenmonths;
    readterm(line, terms.bonusmonths[0], 1, 12);
    // The second month may be nomonth, so its range starts at 0.
    readterm(line, terms.bonusmonths[1], nomonth, 12);
}

}  // namespace

PlanCase readplancase(std::string_view bytes) {
    PlanCase c;
    c.settings.ratemode = readsetting(takeline(bytes));
    c.settings.roundmode = readsetting(takeline(bytes));
    for (std::string& text : c.texts) text = takeline(bytes);
    readterms(takeline(bytes), c.terms);
    return c;
}

std::vector<std::string> runplancase(const PlanCase& c) {
    const PlanResult result = computeplan(readinput(c.texts), c.settings, c.terms);
    const Plan* plan = std::get_if<Plan>(&result);
    // A rejected input has no plan to check, so it reports nothing.
    if (!plan) return {};
    std::vector<std::string> out = planviolations(*plan);
    for (std::string& v : scheduleviolations(*plan)) out.push_back(std::move(v));
    for (std::string& v : rateviolations(*plan, c.settings)) out.push_back(std::move(v));
    return out;
}

}  // namespace torvika
