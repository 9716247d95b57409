// The stability report of a calculation object. The report writer itself comes with the report
// chapters; until then the report action writes nothing and reports success.
#include "calc/stability/antei.hpp"

namespace zeko {

int CAntei::WriteReport() {
    return 0;
}

} // namespace zeko
