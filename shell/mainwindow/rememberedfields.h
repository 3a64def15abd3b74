#pragma once

#include "quotefields.h"

namespace torvika {

// The fields of the quote a shop keeps from one run to the next (販売店名,
// 担当者, 有効期限) in the per-user configuration; the others stay at their
// defaults. A value that is missing, of the wrong kind or out of range gives
// its default.
QuoteFields rememberedfields();
// Whether the shop's fields that differ from those last written (was)
// reached the per-user configuration; the others are left as the file has
// them.
[[nodiscard]] bool rememberfields(const QuoteFields& fields, const QuoteFields& was);

}  // namespace torvika
