/*
 * Runs one settings case through the real settings file in the working directory. The bytes are
 * written to the file and loaded as at start-up, and the loaded modes must drive two worked plans.
 * The modes are then saved, the file is compared with the expected two-line text, and the file is
 * loaded once more. Every step reads or replaces that one file, so the calls must run in this
 * order.
 */
#include "settingscase.h"

#include <fstream>
#include <iterator>

#include "plan.h"
#include "planproperties.h"
#include "settings.h"

namespace torvika {
namespace {

void writebytes(std::string_view bytes) {
    // Truncating means a shorter input leaves no bytes of a longer earlier one behind.
    std::ofstream(settingsfilename, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readbytes() {
    std::ifstream f(settingsfilename, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// " 1 \r\n", "-3 \r\n": a space where a plus sign would stand.
std::string line(std::int16_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + " \r\n";
}

// Whatever the file held, the settings in effect must drive a sound plan.
void checkplans(std::vector<std::string>& out, Settings settings) {
    for (const PlanInput& in : {PlanInput{100000, 10000, 0, 15, 12, 200000, 400000},
                                PlanInput{300000, 50000, 20000, 8, 24, 0, 0}}) {
        const PlanResult result = computeplan(in, settings);
        const Plan* plan = std::get_if<Plan>(&result);
        if (!plan) {
            out.push_back("a worked example is rejected under the loaded settings");
            continue;
        }
        for (const auto& v : planviolations(*plan))
            out.push_back("under the loaded settings: " + v);
    }
}

}  // namespace

std::vector<std::string> runsettingscase(std::string_view bytes) {
    std::vector<std::string> out;
    writebytes(bytes);
    const Settings loaded = loadsettings();
    // Kept before saving, as what the saved file must show and what the second load must return.
    const std::int16_t rate = loaded.ratemode, round = loaded.roundmode;
    checkplans(out, loaded);

    const auto errors = savesettings(loaded);
    for (const auto& e : errors) out.push_back("saving failed: " + e);
    const std::string saved = readbytes();
    if (saved != line(rate) + line(round))
        out.push_back("saved in another form: \"" + saved + "\"");

    // Each argument is the bitwise complement of the loaded mode, which always differs from it, so
    // getting the loaded values back means they came from the file and not from the arguments.
    const Settings reread =
        loadsettings({static_cast<std::int16_t>(~rate), static_cast<std::int16_t>(~round)});
    if (reread.ratemode != rate || reread.roundmode != round) {
        out.push_back("loaded " + std::to_string(rate) + "," + std::to_string(round) +
                      " but read back " + std::to_string(reread.ratemode) + "," +
                      std::to_string(reread.roundmode));
    }
    return out;
}

}  // namespace torvika
