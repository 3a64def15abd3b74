#include "parsenum.h"
#include "planinput.h"

namespace torvika {

PlanInput readinput(const InputTexts& texts) {
    PlanInput in;
    in.price = parsenum(texts[0]);
    in.downpay = parsenum(texts[1]);
    in.bonusadd = parsenum(texts[2]);
    in.rate = parsenum(texts[3]);
    // A count beyond the 16-bit range must never go on wrapped: it reads as 0,
    // which the plan rejects with the count's own message in its turn.
    in.count = toint16(parsenum(texts[4])).value_or(0);
    in.monthlypay = parsenum(texts[5]);
    in.bonuspay = parsenum(texts[6]);
    return in;
}

}  // namespace torvika
