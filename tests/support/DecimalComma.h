// The decimal comma of a Russian desktop in the report's numbers while the
// object lives, and the separator in use before restored when it goes. A member
// of a fixture gives each of its cases the comma, whatever a case sets itself.
#pragma once

#include <string>

#include "NumberText.h"

namespace kv::test {

class TDecimalComma {
public:
    TDecimalComma() : FSaved(DecimalSeparator()) { SetDecimalSeparator(","); }
    ~TDecimalComma() { SetDecimalSeparator(FSaved); }
    TDecimalComma(const TDecimalComma&) = delete;
    TDecimalComma& operator=(const TDecimalComma&) = delete;

private:
    std::string FSaved;
};

} // namespace kv::test
