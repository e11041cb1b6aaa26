#pragma once
// How a typed identifier stands after its checks. Only a rule confirmed by an official text may
// make a value Invalid; a rule that is not confirmed (or a plausibility finding that a real
// property can show) only warns.

namespace identifiers {

enum class Severity {
    Empty,    // nothing typed: nothing to check
    Valid,    // every check passed
    Warning,  // an unconfirmed rule or a plausibility finding failed: worth a look
    Invalid,  // a confirmed rule failed: the value is wrong
};

}  // namespace identifiers
