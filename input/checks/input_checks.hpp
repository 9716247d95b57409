// The completeness checks of every input page, gathered for the document's re-check after a
// design file is read. The document lives below the input pages and knows them only through this
// table, which the program hands it when it creates the document.
#pragma once

#include "record/zeko_doc.hpp"

namespace zeko {

// The checks of the stability, bearing-capacity, section and pile-head pages.
InputPageChecks StandardInputPageChecks();

} // namespace zeko
