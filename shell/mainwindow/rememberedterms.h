#pragma once

#include "terms.h"

namespace torvika {

// The お支払い条件 a user keeps from one run to the next, in the per-user
// configuration: the pay day, the bonus rule and months, and how many months
// after the contract the first payment falls. The contract date is not kept:
// a contract is made on the day of the run.

// terms with the remembered values in place of its own; a value that is
// missing, unreadable or out of range leaves terms' own.
PaymentTerms rememberedterms(PaymentTerms terms);

// Whether the terms that differ from those last written (was) reached the
// per-user configuration; the others are left as the file has them, which
// another window of the program may have changed meanwhile.
[[nodiscard]] bool rememberterms(const PaymentTerms& terms, const PaymentTerms& was);

}  // namespace torvika
